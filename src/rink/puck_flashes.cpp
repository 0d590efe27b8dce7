#include "rink/puck_flashes.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/rink_layout.h"
#include "core/tokens.h"
#include "platform/cue_names.h"
#include "rink/face_off_marker.h"

#include <array>

namespace rondor {

using namespace rink_controls;

namespace {

constexpr int zoomRings = rink_layout::faceOffZoomRings;

// The scorer's ring: its sizes from the largest, and where each size stands
// over the score on either side.
constexpr double ringLargest = 1815, ringSmallest = 135, ringShrink = 240;
constexpr std::array<double, 8> ringLeftsLeftSide{40, 160, 280, 400, 520, 640, 760, 880};
constexpr std::array<double, 8> ringLeftsRightSide{10200, 10340, 10460, 10580, 10700, 10820, 10940, 11060};
constexpr std::array<double, 8> ringTops{-160, -60, 60, 180, 300, 420, 540, 660};
// The right side of the board starts here.
constexpr double boardMiddle = 6000;

constexpr Colour newCardsYellow = colours::yellow;
constexpr Colour markGrey = 0x00E0E0E0;
constexpr Colour penaltyShotCyan = 0x00FFFFC0;

} // namespace

PuckFlashes::PuckFlashes(RinkContext& ctx, TimerHandle& flash, TimerHandle& blink, TimerHandle& blink2,
                         TimerHandle& settle)
    : ctx_(ctx), flash_(flash), blink_(blink), blink2_(blink2), settle_(settle) {}

void PuckFlashes::build() {
    flash_.setHandler([this] { flashTick(); });
    flashJobs_.define(FlashJob::scorerRing, [this] { return scorerRingStep(); });
    flashJobs_.define(FlashJob::faceOffZoom, [this] { return zoomStep(); });
    blink_.setHandler([this] { blinkTick(true); });
    blink2_.setHandler([this] { blinkTick(false); });
}

void PuckFlashes::restartZoom() {
    zoomRingStep_ = zoomRings;
}

void PuckFlashes::startScorerRing(int ms) {
    flashJobs_.hold(FlashJob::scorerRing);
    flash_.start(ms);
}

void PuckFlashes::startZoom() {
    flashJobs_.hold(FlashJob::faceOffZoom);
    flash_.start();
}

void PuckFlashes::stopFlash() {
    flash_.stop();
    flashJobs_.letGoAll();
}

// ---- the flash timer -----------------------------------------------------------------------

void PuckFlashes::flashTick() {
    if (flashJobs_.idle()) {
        flash_.stop();
        return;
    }
    flashJobs_.tick();
}

// One ring of the zoom goes out, from the largest; when the smallest is
// reached the zoom settles (its settle ends the face-off's drop).
AfterStep PuckFlashes::zoomStep() {
    // A face-off that is over (or was never at an end-zone dot) has no zoom.
    if (!faceOffInProgress(ctx_.rink) || !isEndZoneFaceOffSpot(ctx_.rink.faceOffSpot)) {
        stopFlash();
        return AfterStep::stopHere;
    }
    if (zoomRingStep_ > zoomRings) zoomRingStep_ = zoomRings;
    if (zoomRingStep_ >= 1) {
        Control& ring = ctx_.c(ShpeLargPuck, zoomRingStep_);
        if (ring.visible()) ring.setVisible(false);
    }
    // The puck flash proper.
    zoomRingStep_ -= 1;
    if (zoomRingStep_ > 1) return AfterStep::goOn;
    flash_.stop();
    flashJobs_.finish(FlashJob::faceOffZoom);
    settle_.start(durations::paths::zoomSettleMs);
    return AfterStep::goOn;
}

AfterStep PuckFlashes::scorerRingStep() {
    Control& ring = ctx_.c(ShapeCompte);
    double size = ring.width() - ringShrink;
    if (ring.width() <= ringSmallest || size < ringSmallest) size = ringLargest;
    const auto i = static_cast<std::size_t>((ringLargest - size) / ringShrink + 0.5);
    const std::size_t at = i < ringTops.size() ? i : ringTops.size() - 1;
    const bool rightSide = ring.left() >= boardMiddle;
    ring.move(rightSide ? ringLeftsRightSide[at] : ringLeftsLeftSide[at], ringTops[at], size, size);
    return AfterStep::stopHere;
}

// ---- the blink -----------------------------------------------------------------------------

void PuckFlashes::blinkTick(bool first) {
    RinkState& r = ctx_.rink;
    (first ? blink2_ : blink_).stop();
    bool again = false;

    // The new-cards label and the deck.
    if (r.pieces.newCardsOffered) {
        Control& newCards = ctx_.c(LblNewCards);
        const bool yellow = newCards.foreColor() == newCardsYellow;
        const bool darkIce = ctx_.program.cardBackToken == CardBack::iceAge;
        newCards.setForeColor(yellow ? (darkIce ? colours::black : colours::white) : newCardsYellow);
        ctx_.c(imgPack).setBorderStyle(yellow ? 1 : 0);
        again = true;
    }
    // The penalty shot's cue.
    if (r.puckCarrierIcon == 31) ctx_.play(cues::VskPSTxxx);
    // The carrier's icon swaps with its other look.
    Control& carrier = ctx_.c(ImgJoueur);
    if (r.puckCarrierIcon != 100 && r.smallPictureFlag && carrier.visible() && ctx_.c(PicBxPUCK).visible()) {
        carrierAlternate_ = !carrierAlternate_;
        const int icon = r.puckCarrierIcon;
        carrier.setPicture(carrierAlternate_ ? art::iconBlinkKey(icon) : art::iconKey(icon));
        if (icon == 31) {
            ctx_.c(ImgHiYlw).setPicture(carrierAlternate_ ? art::iconBlinkKey(31) : art::iconKey(31));
            Control& banner = ctx_.c(LblIceAdv);
            if (banner.visible())
                banner.setForeColor(carrierAlternate_ ? penaltyShotCyan : colours::yellow);
        }
        again = true;
    }
    // The border of the puck when the player played last.
    if (r.playedCardSide == PlaySide::player) {
        const Colour border = first ? colours::yellow : markGrey;
        const char* mark = r.puckPlace == PuckPlace::left   ? ShpePuckLeft
                           : r.puckPlace == PuckPlace::right ? ShpePuckRight
                                                            : ShpePuckMid;
        ctx_.c(mark).setBorderColor(border);
        ctx_.c(ShpePuckXample2).setBorderColor(border);
    }
    // The first timer gives the second its shorter beat.
    if (again) (first ? blink2_ : blink_).start(first ? durations::puck::carrierBlinkShortMs
                                                      : durations::puck::carrierBlinkMs);
}

} // namespace rondor
