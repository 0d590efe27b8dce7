#include "rules/hand_animations.h"

#include "art/picture_catalogue.h"
#include "core/rink_layout.h"
#include "core/tokens.h"
#include "rules/player_play.h"

#include <string>

namespace rondor {

using namespace rink_controls;

namespace {

// The teammate button while it calls for the puck, and its picture beside it.
constexpr double tipLeft = 7480, tipTop = 1100, tipHeight = 480;
constexpr double tipPictureLeft = 7460, tipPictureTop = 1020;
// The frame round the hovered legal card, in the two lights.
constexpr Colour validLight1 = 0x006CCDEA, validLight2 = 0x00E0E0E0;
constexpr double validFrameWidth = 1980, validFrameHeight = 3510;

} // namespace

void cardIconTick(RinkContext& ctx, HandAnimationState& s, int hoveredSlot) {
    const RinkState& r = ctx.rink;
    const ProgramState& p = ctx.program;
    s.cursorFrame = s.cursorFrame % 6 + 1;
    s.lightFrame = s.lightFrame % 2 + 1;

    // The teammates call for the puck on their button.
    Control& button = ctx.c(LblEndTurn);
    if (button.visible() && !r.cardTipText.empty()) {
        ctx.c(ImgEndTurn).move(tipPictureLeft, tipPictureTop).setVisible(false);
        button.setCaption(r.cardTipText).setBorderStyle(1).setBackTransparent(false);
        button.move(tipLeft, tipTop).setHeight(tipHeight);
        button.setBackColor(s.cursorFrame == 1 || s.cursorFrame == 4 ? colours::yellow : colours::white);
    }
    // The cursor over the hand turns.
    for (int k = 1; k <= 8; ++k)
        ctx.c(imgIPyrCard, k).setMousePointer(99).setMouseIcon(art::cursorKey(s.cursorFrame));
    // The valid marks glow.
    for (int k = 1; k <= 8; ++k)
        ctx.c(ImgValide, k).setPicture(art::lightKey(s.lightFrame));
    // The hovered legal card is framed.
    Control& frame = ctx.c(ShapeValide);
    const bool valid = hoveredSlot >= 1 && hoveredSlot <= 8 && r.validSlot[static_cast<std::size_t>(hoveredSlot)];
    if (valid && p.validMarksShown) {
        const Control& card = ctx.c(imgIPyrCard, hoveredSlot);
        frame.move(card.left(), card.top() - 10, validFrameWidth, validFrameHeight)
            .setBorderWidth(3)
            .setBorderColor(s.lightFrame == 1 ? validLight1 : validLight2)
            .setVisible(true);
    } else {
        frame.setVisible(false);
    }
}

void dragIconTick(RinkContext& ctx, HandAnimationState& s) {
    const RinkState& r = ctx.rink;
    s.dragFrame = (s.dragFrame + 1) % 6;
    const std::string icon = art::dragKey(s.dragFrame);
    if (r.dragIconTag == DragIcon::card) {
        for (int k = 1; k <= 8; ++k)
            ctx.c(imgIPyrCard, k).setMouseIcon(icon);
    } else if (r.dragIconTag == DragIcon::frame) {
        for (int k = 1; k <= 8; ++k)
            ctx.c(ImgPCards, k).setMouseIcon(icon);
    }
}

} // namespace rondor
