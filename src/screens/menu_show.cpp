// The menu's life on screen: the streak under the top items, the blinking
// " PARTIE FRAÎCHE", the skater circling the ice, the rim light, the
// demonstration shot with its exit goal, and the about panel.

#include "art/picture_catalogue.h"
#include "core/tokens.h"
#include "screens/game.h"
#include "screens/intermission_window.h"
#include "screens/menu_controls.h"
#include "screens/menu_window.h"

#include <array>
#include <string>
#include <vector>

namespace rondor {

using namespace menu_tables;
using menu_controls::firstLetters;

namespace {

// The ice picture's rectangle, where the skater, the rim light and the shot go.
constexpr double iceLeft = 240, iceTop = 480, iceWidth = 8025, iceHeight = 3675;

// The streak falls 20 twips every 50 ms tick, from -120 to 1000: 56 ticks, about 2.8 s, per sweep.
// Each 60 twips of fall shows one more letter, so at 1000 there are 18, more than any caption has.
constexpr int streakMs = 50;
constexpr double streakTop = -120, streakBottom = 1000, streakStep = 20, twipsPerLetter = 60;

constexpr int skaterMs = 50;
constexpr double skaterSize = 480, skaterLongStep = 80;
// The skater keeps 120 twips inside the ice: its left runs from 360 to 7665 and its top from 600
// to 3555.
constexpr double skaterLeftMost = iceLeft + 120, skaterRightMost = iceLeft + iceWidth - skaterSize - 120;
constexpr double skaterTopMost = iceTop + 120, skaterBottomMost = iceTop + iceHeight - skaterSize - 120;

constexpr int rimMs = 50;
constexpr double rimStep = 400, rimWidth = 240, rimHeight = 120;
// One lap of the boards is 2 × (8025 + 3675) = 23400 twips; at 400 a tick, a run draws 58
// positions and ends on the tick that reaches 23600.
constexpr double rimLap = 2 * (iceWidth + iceHeight);

// The first shot comes 10 s after the demo starts and each later one 4 s after the last goal;
// while a puck travels, the timer ticks every 150 ms.
constexpr int firstShotMs = 10000, nextShotMs = 4000, shotMs = 150;
constexpr std::array<double, 4> shotSpeeds{300, 380, 400, 500};
constexpr double centreIceLeft = 3900, shotLaneTop = 2220, puckSize = 195;
constexpr double leftGoalLine = iceLeft + 420, rightGoalLine = iceLeft + iceWidth - 420;
// The exit goal is a 900-twip square centred on the ice's height: its top is 480 + 1837.5 − 450 =
// 1867.5.
constexpr double goalSize = 900, goalTop = iceTop + iceHeight / 2 - goalSize / 2;
constexpr const char* exitMarking = "  JEU                                             Sortie";

// The keys of the pictures a store holds, in catalogue order: figures that
// have no key builder of their own are found by the store they stand for.
std::vector<std::string> picturesOf(art::PictureFamily family, std::string_view store) {
    // An empty store name takes every picture of the family, so the puck is the first puck picture
    // in catalogue order.
    std::vector<std::string> keys;
    for (const art::PictureInfo& info : art::allPictures())
        if (info.family == family && (store.empty() || info.name == store)) keys.push_back(info.key);
    return keys;
}
// Built once, on first use, then reused by every SkaterTick.
const std::vector<std::string>& strideKeys() {
    static const std::vector<std::string> keys = picturesOf(art::PictureFamily::Skater, "menu skater");
    return keys;
}
const std::string& demoSkaterKey() {
    static const std::string key = picturesOf(art::PictureFamily::Skater, "imgPkhdlr").front();
    return key;
}
const std::string& puckKey() {
    static const std::string key = picturesOf(art::PictureFamily::Puck, "").front();
    return key;
}

// The top items that take the streak, and their own captions.
constexpr std::array<const char*, 5> streakItems{"LblInstructions", "LblIceChoice", "LblTeamNames",
                                                 "LblCardBacks", "LblCardTable"};
// In the same order as streakItems; item k in hoverTopItem uses index k − 1 in both.
constexpr std::array<const char*, 5> streakCaptions{"Instructions", "Patinoire Choix", "NOM ÉQUIPES",
                                                    "Dos de Cartes", "Table de Cartes"};
constexpr Colour streakGrey = 0x00808080;

} // namespace

void MenuWindow::buildShow() {
    Control& streak = add(ControlKind::Shape, "ShpStreak");
    // The streak spans the width of the window, 45 twips high, and starts above the top at -120.
    streak.move(0, streakTop, 8505, 45);
    streak.setFillSolid(true).setFillColor(colours::blue).setBorderColor(colours::blue).setVisible(false);

    Control& skater = add(ControlKind::Picture, "ImgSkater");
    skater.move(skaterLeftMost, skaterTopMost, skaterSize, skaterSize);
    skater.setStretch(true).setVisible(false);

    Control& rim = add(ControlKind::Shape, "ShpRimLight");
    rim.move(iceLeft, iceTop, rimWidth, rimHeight);
    rim.setShape(ShapeKind::RoundedRectangle).setFillSolid(true).setFillColor(colours::yellow);
    rim.setBorderColor(colours::white).setVisible(false);

    Control& demo = add(ControlKind::Picture, "ImgDemoSkater");
    demo.move(centreIceLeft, shotLaneTop - 300, skaterSize, skaterSize);
    demo.setStretch(true).setPicture(demoSkaterKey()).setVisible(false);
    Control& puck = add(ControlKind::Picture, "ImgDemoPuck");
    puck.move(centreIceLeft, shotLaneTop, puckSize, puckSize);
    puck.setStretch(true).setPicture(puckKey()).setVisible(false);

    Control& goal = add(ControlKind::Picture, "ImgExitGoal");
    goal.move(iceLeft, goalTop, goalSize, goalSize);
    goal.setStretch(true).setVisible(false);
    // The goal, the net and the exit label share one 900-twip square, and showExitGoal moves all
    // three together.
    Control& net = add(ControlKind::Picture, "ImgExitNet");
    net.move(iceLeft, goalTop, goalSize, goalSize);
    net.setStretch(true).setVisible(false);
    Control& spot = add(ControlKind::Label, "LblExitSpot");
    spot.move(iceLeft, goalTop, goalSize, goalSize);
    spot.setCaption(exitMarking).setToolTip("Quitter le Jeu").setForeColor(colours::red);
    spot.setBackTransparent(true).setWordWrap(true).setFontBold(true).setVisible(false);

    addTimer("TimerStreak", streakMs, [this] { StreakTick(); });
    addTimer("TimerBlink", blinkOnMs, [this] { BlinkTick(); });
    addTimer("TimerSkater", skaterMs, [this] { SkaterTick(); });
    addTimer("TimerRimLight", rimMs, [this] { RimLightTick(); });
    addTimer("TimerDemoShot", firstShotMs, [this] { DemoShotTick(); });
    addTimer("TimerAbout", aboutMs, [this] { AboutOver(); });
}

// ---- the streak under the top items ---------------------------------------------------------

void MenuWindow::hoverTopItem(int item) {
    // Hovering the item that is already hovered does nothing, so the sweep does not restart; items
    // run from 1 to 5, and 0 means none.
    if (item == hoveredTop_) return;
    hoveredTop_ = item;
    const std::string caption = streakCaptions[static_cast<std::size_t>(item - 1)];
    // Every top item gets the hovered item's caption in grey. The first StreakTick then empties
    // the hovered one, since -100 gives 20 / 60 = 0 letters, and it gains a letter every three
    // ticks.
    for (const char* n : streakItems)
        control(n).setCaption(caption).setForeColor(streakGrey);
    control("ShpStreak").setTop(streakTop);
    control("ShpStreak").setVisible(true);
    timer("TimerStreak").start();
    StreakTick();
}

void MenuWindow::StreakTick() {
    if (hoveredTop_ == 0) return;
    Control& streak = control("ShpStreak");
    double top = streak.top() + streakStep;
    // Past 1000 the streak goes back to -120, and the caption starts again from no letters.
    if (top > streakBottom) top = streakTop;
    streak.setTop(top);
    // Example: at top 480 the fall is 600 twips, so the first 10 letters show; firstLetters counts
    // the É of NOM ÉQUIPES as a single letter.
    const std::size_t letters = static_cast<std::size_t>((top - streakTop) / twipsPerLetter);
    const std::size_t i = static_cast<std::size_t>(hoveredTop_ - 1);
    control(streakItems[i]).setCaption(firstLetters(streakCaptions[i], letters));
}

void MenuWindow::stopStreak() {
    if (hoveredTop_ == 0) return;
    hoveredTop_ = 0;
    timer("TimerStreak").stop();
    control("ShpStreak").setVisible(false);
    for (std::size_t i = 0; i < streakItems.size(); ++i)
        control(streakItems[i]).setCaption(streakCaptions[i]).setForeColor(colours::white);
}

// ---- " PARTIE FRAÎCHE" blinks ---------------------------------------------------------------

void MenuWindow::startBlink() {
    // A blink that is already running is left alone; otherwise blinkOn_ is cleared, so the first
    // BlinkTick draws a colour at once.
    if (timer("TimerBlink").enabled()) return;
    blinkOn_ = false;
    BlinkTick();
    timer("TimerBlink").start();
}

// Alternates two phases: at the end of an on phase the label goes black for blinkOffMs, and at the
// end of an off phase it gets a new colour for blinkOnMs.
void MenuWindow::BlinkTick() {
    Control& label = control("LblNewGame");
    Timer& t = timer("TimerBlink");
    if (blinkOn_) {
        label.setForeColor(colours::black);
        blinkOn_ = false;
        t.setInterval(blinkOffMs);
        return;
    }
    int draw = 0;
    // The draw is 1-based, as the draw − 1 index shows, and is repeated until it differs from the
    // last colour, so blinkColours needs at least two entries for the loop to end.
    do {
        draw = platform().screenRandom().Int(static_cast<int>(blinkColours.size()));
    } while (draw == lastBlink_);
    lastBlink_ = draw;
    label.setForeColor(blinkColours[static_cast<std::size_t>(draw - 1)]);
    blinkOn_ = true;
    t.setInterval(blinkOnMs);
}

// ---- the skater round the ice -----------------------------------------------------------------

void MenuWindow::startSkaterAndDemo() {
    Control& skater = control("ImgSkater");
    // The skater goes back to the top left corner, heading right, only when its timer is not
    // running; a restart while it runs keeps its place.
    if (!timer("TimerSkater").enabled()) {
        skater.move(skaterLeftMost, skaterTopMost);
        skaterSide_ = 0;
    }
    skater.setVisible(true);
    timer("TimerSkater").start();
    Timer& shot = timer("TimerDemoShot");
    // A shot timer that is already running keeps its interval; otherwise the demo waits the full
    // first 10 s.
    if (!shot.enabled()) {
        shot.setInterval(firstShotMs);
        shot.start();
    }
}

void MenuWindow::stopSkaterAndDemo() {
    timer("TimerSkater").stop();
    timer("TimerDemoShot").stop();
    // Clearing shotRunning_ makes the next DemoShotTick set up a new shot instead of moving the
    // old puck.
    shotRunning_ = false;
    for (const char* n : {"ImgSkater", "ImgDemoSkater", "ImgDemoPuck"})
        control(n).setVisible(false);
}

void MenuWindow::SkaterTick() {
    Control& skater = control("ImgSkater");
    // Along the short sides the stride varies: 50, 60 or 70 twips a tick.
    const double shortStep = 40 + 10 * platform().screenRandom().Int(3);
    double left = skater.left(), top = skater.top();
    // Sides 0 to 3 go clockwise. A step past a corner is held at the corner and turns to the next
    // side: for example, left 7620 + 80 = 7700 ≥ 7665 becomes 7665, with side 1.
    switch (skaterSide_) {
    case 0: // the top side, to the right
        left += skaterLongStep;
        if (left >= skaterRightMost) left = skaterRightMost, skaterSide_ = 1;
        break;
    case 1: // the right side, down
        top += shortStep;
        if (top >= skaterBottomMost) top = skaterBottomMost, skaterSide_ = 2;
        break;
    case 2: // the bottom side, to the left
        left -= skaterLongStep;
        if (left <= skaterLeftMost) left = skaterLeftMost, skaterSide_ = 3;
        break;
    default: // the left side, up
        top -= shortStep;
        if (top <= skaterTopMost) top = skaterTopMost, skaterSide_ = 0;
        break;
    }
    skater.move(left, top);
    const auto& strides = strideKeys();
    // The stride alternates between 1 and 2, taken modulo the store's size so a store with one
    // picture still works; with no pictures the skater keeps its current one.
    skaterStride_ = skaterStride_ == 1 ? 2 : 1;
    if (!strides.empty())
        skater.setPicture(strides[static_cast<std::size_t>(skaterStride_ - 1) % strides.size()]);
}

// ---- the rim light ----------------------------------------------------------------------------

// Between two runs the timer waits 6000 to 8000 ms; a run goes once round the
// boards, 400 twips a tick.
void MenuWindow::RimLightTick() {
    Timer& t = timer("TimerRimLight");
    Control& light = control("ShpRimLight");
    // With no run under way, a timer that is still running means the wait between runs has just
    // ended, so the light starts from distance 0 at 50 ms ticks.
    if (!rimRunning_) {
        if (t.enabled()) {
            rimRunning_ = true;
            rimTravel_ = 0;
            t.setInterval(rimMs);
            light.setVisible(true);
        } else {
            // The menu has just loaded: the first run waits its turn.
            t.setInterval(5999 + platform().screenRandom().Int(2001));
            t.start();
            return;
        }
    }
    rimTravel_ += rimStep;
    if (rimTravel_ >= rimLap) {
        rimRunning_ = false;
        light.setVisible(false);
        t.setInterval(5999 + platform().screenRandom().Int(2001));
        return;
    }
    // Clockwise from the top left corner.
    double d = rimTravel_, x = 0, y = 0;
    if (d < iceWidth) {
        x = iceLeft + d, y = iceTop;
    } else if ((d -= iceWidth) < iceHeight) {
        x = iceLeft + iceWidth, y = iceTop + d;
    } else if ((d -= iceHeight) < iceWidth) {
        x = iceLeft + iceWidth - d, y = iceTop + iceHeight;
    } else {
        d -= iceWidth;
        x = iceLeft, y = iceTop + iceHeight - d;
    }
    light.move(x - rimWidth / 2, y - rimHeight / 2);
}

// ---- the demonstration shot and the exit goal -------------------------------------------------

void MenuWindow::DemoShotTick() {
    Timer& t = timer("TimerDemoShot");
    Control& skater = control("ImgDemoSkater");
    Control& puck = control("ImgDemoPuck");
    Random& chance = platform().screenRandom();
    // Setting up a shot: Int(2) == 1 picks the left end, a random table entry gives the speed, and
    // the puck starts on the side it goes to, at 3705 left of the skater or at 4380 on its right.
    if (!shotRunning_) {
        shotRunning_ = true;
        shotLeft_ = chance.Int(2) == 1;
        shotSpeed_ =
            shotSpeeds[static_cast<std::size_t>(chance.Int(static_cast<int>(shotSpeeds.size())) - 1)];
        skater.move(centreIceLeft, shotLaneTop - 300);
        puck.move(centreIceLeft + (shotLeft_ ? -puckSize : skaterSize), shotLaneTop);
        skater.setVisible(true);
        puck.setVisible(true);
        t.setInterval(shotMs);
        return;
    }
    const double left = puck.left() + (shotLeft_ ? -shotSpeed_ : shotSpeed_);
    puck.setLeft(left);
    // Example: a right shot at 500 starts with the puck's right edge at 4575 and has to reach
    // 7845, which takes seven ticks, about 1.05 s.
    const bool inGoal = shotLeft_ ? left <= leftGoalLine : left + puckSize >= rightGoalLine;
    if (!inGoal) return;
    shotRunning_ = false;
    puck.setVisible(false);
    skater.setVisible(false);
    t.setInterval(nextShotMs);
    // The goal appears at the end the puck reached, unless the pointer rests on the new-game
    // choice.
    if (!pointerOnNewGame_) showExitGoal(shotLeft_);
}

void MenuWindow::showExitGoal(bool leftGoal) {
    // The left goal stands at 360, the right at 8265 − 900 − 120 = 7245.
    const double left = leftGoal ? iceLeft + 120 : iceLeft + iceWidth - goalSize - 120;
    Control& goal = control("ImgExitGoal");
    goal.move(left, goalTop);
    // The tag records which end the goal is at; both pictures start on the first net frame.
    goal.setTag(leftGoal ? "LeftGoal" : "RightGoal");
    goal.setPicture(art::netKey(leftGoal, art::firstNetFrame));
    Control& net = control("ImgExitNet");
    net.move(left, goalTop);
    net.setPicture(art::netKey(leftGoal, art::firstNetFrame));
    control("LblExitSpot").move(left, goalTop);
    for (const char* n : {"ImgExitGoal", "ImgExitNet", "LblExitSpot"})
        control(n).setVisible(true).bringToFront();
}

void MenuWindow::hideExitGoal() {
    for (const char* n : {"ImgExitGoal", "ImgExitNet", "LblExitSpot"})
        control(n).setVisible(false);
}

// The pointer over a centre choice hands its picture to the shared button
// animation; over the ice it is the exit goal's net that moves.
void MenuWindow::hoverCentre(HoveredCommand command, ButtonStyle style) {
    ProgramState& p = game_.state().program;
    // Any command but exiting takes the exit goal down, and pointerOnNewGame_ then keeps
    // DemoShotTick from putting it back up.
    const bool exitGame = command == HoveredCommand::exitGame;
    if (!exitGame) hideExitGoal();
    pointerOnNewGame_ = command == HoveredCommand::newGame;
    p.hoveredCommand = command;
    p.buttonStyle = style;
    // The command and style are stored in the program state first; then a short-lived
    // IntermissionHost switches the intermission window's shared animation on.
    IntermissionHost(platform()).setButtonAnimation(true);
}

// ---- the about panel ----------------------------------------------------------------------------

void MenuWindow::OpenAbout() {
    Control& panel = control("FrameAbout");
    // An open panel is left as it is, so its colour, its icon and TimerAbout do not restart.
    if (panel.visible()) return;
    Random& chance = platform().screenRandom();
    panel.setBackColor(
        aboutColours[static_cast<std::size_t>(chance.Int(static_cast<int>(aboutColours.size())) - 1)]);
    control("ImgAbout").setPicture(art::iconKey(chance.Int(18)));
    panel.setVisible(true);
    panel.bringToFront();
    timer("TimerAbout").start();
}

void MenuWindow::AboutOver() {
    // Stopping the timer makes each opening hide the panel only once, aboutMs after OpenAbout.
    timer("TimerAbout").stop();
    control("FrameAbout").setVisible(false);
}

} // namespace rondor
