/*
 * Runs the line-up display's ticks on the timer handed to it by setTimer. placeSkaters and
 * removeSkaters put the six skater pictures on their face-off spots or take them off the ice.
 * RunLineUpDisplay redresses them each tick: while they stand on the spots it draws a stance code
 * and may re-time the timer, and it keeps the code and skaters a, b and d in members for the next
 * tick. Each tick ends by telling the goals' show that a tick has passed.
 */
#include "core/lineup_display.h"

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "core/durations.h"
#include "core/rink_layout.h"
#include "core/tokens.h"
#include "platform/cue_names.h"

#include <array>
#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

// Skaters 1..3 stand on the right, 4..6 on the left.
constexpr std::array<const char*, 6> skaters{ImgSBRghtT, ImgSBRghtB, ImgSBCIR,
                                             ImgSBLftT,  ImgSBLftB,  ImgSBCIL};
// Picture numbers passed to art::iconBlinkKey; dress gives the first of each pair to the
// right-side skaters 1..3 and the second to the left-side ones.
constexpr int standing = 52, standingAlt = 53, leaning = 54, leaningAlt = 55;

// The codes 10..14 dress all six skaters: right and left pictures.
struct AllSix {
    int right, left;
};
// Indexed by code minus 10: code 12, for instance, dresses the right skaters in 52 and the left
// ones in 53.
constexpr std::array<AllSix, 5> allSix{{{52, 52}, {53, 53}, {52, 53}, {54, 52}, {53, 55}}};

bool in(int c, std::initializer_list<int> codes) {
    for (int x : codes)
        if (x == c) return true;
    return false;
}

} // namespace

void LineupDisplay::placeSkaters() {
    for (const rink_layout::SpotMark& m : rink_layout::spotMarks)
        ctx_.c(m.name).move(m.left, m.top).setVisible(true);
    onSpots_ = true;
}

void LineupDisplay::removeSkaters() {
    for (const char* s : skaters)
        ctx_.c(s).setVisible(false);
    onSpots_ = false;
}

// Only a clash changes the skater, so the result never equals other: with other 3 a drawn 3
// becomes 4, and with other 6 a drawn 6 becomes 5.
int moveOff(int skater, int other) {
    if (skater != other) return skater;
    return other < 6 ? skater + 1 : 5;
}

void LineupDisplay::dress(int skater, int rightPicture, int leftPicture) {
    // A skater number of 0, as a, b and d hold before any draw or after forget, dresses nobody.
    if (skater < 1 || skater > 6) return;
    const bool right = skater <= 3;
    ctx_.c(skaters[static_cast<std::size_t>(skater - 1)])
        .setPicture(art::iconBlinkKey(right ? rightPicture : leftPicture));
}

void LineupDisplay::RunLineUpDisplay() {
    RinkState& r = ctx_.rink;
    timer_->stop();
    // Every tick starts from the plain stance, so only the poses of this tick's code show.
    for (int s = 1; s <= 6; ++s)
        dress(s, standingAlt, standing);
    // The code sets the next pace.
    const bool first = onSpots_;
    int c = 0;
    if (first) {
        c = ctx_.Int(14);
        using namespace durations::lineup;
        if (c == 2) timer_->setInterval(code2Ms);
        if (c == 5) timer_->setInterval(code5Ms);
        if (c == 9) timer_->setInterval(code9Ms);
        if (c == 13) {
            timer_->setInterval(code13Ms);
            ctx_.play(cues::VskFO2Crwd);
        }
        if (c == 14) timer_->setInterval(code14Ms);
    }
    // The same code twice in a row moves on (13 and 14 both give 13).
    if (c == previousCode_) c = c >= 13 ? 13 : c + 1;
    if (first) {
        a_ = ctx_.Int(6);
        b_ = ctx_.Int(6);
    }
    // The stances.
    if (in(c, {1, 3, 4, 6, 7, 8})) dress(a_, standing, standingAlt);
    if (in(c, {2, 3, 5, 6, 7, 9})) {
        b_ = moveOff(b_, a_);
        dress(b_, leaning, leaningAlt);
    }
    if (in(c, {4, 6, 8})) {
        d_ = moveOff(ctx_.Int(6), a_);
        dress(d_, standing, standingAlt);
    }
    if (in(c, {5, 7, 9})) {
        d_ = moveOff(ctx_.Int(6), b_);
        dress(d_, leaning, leaningAlt);
    }
    const auto apart = [](int x, int from) {
        if (x != from) return x;
        // A clash shifts by two: 5 against 5 becomes 3, and 2 against 2 becomes 4.
        x = x < 5 ? x + 2 : x - 2;
        return x > 6 ? 1 : x;
    };
    if (c == 8) {
        b_ = apart(ctx_.Int(6), a_);
        dress(b_, standing, standingAlt);
    }
    if (c == 9) {
        a_ = apart(ctx_.Int(6), b_);
        dress(a_, leaning, leaningAlt);
    }
    // Codes 10..14 dress all six skaters, overriding any stance set above.
    if (c >= 10 && c <= 14) {
        const AllSix& six = allSix[static_cast<std::size_t>(c - 10)];
        for (int s = 1; s <= 6; ++s)
            dress(s, six.right, six.left);
    }
    previousCode_ = c;
    if (lineupDisplayOn(r)) {
        timer_->start();
    } else {
        timer_->stop();
        forget();
        removeSkaters();
    }
    // After a goal the display is the end of the goal's show: the goal
    // counts its ticks and hands the face-off on.
    ctx_.goals().pauseTickAfterGoal();
}

} // namespace rondor
