#include "tablehockey/table_hockey.h"

#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "platform/cue_names.h"

#include <cmath>
#include <string>

namespace rondor {

using namespace rink_controls;
using tablehockey::Point;

namespace {

constexpr const char* puckName = "puck";
constexpr const char* playerStick = "HStick1";
constexpr const char* cpuStick = "HStick2";
constexpr const char* playerGoalMark = "LinePlyerGoal";
constexpr const char* cpuGoalMark = "LineCompGoal";
constexpr const char* speedBar = "cpu";
constexpr const char* playerScore = "ScoreAirHPyr";
constexpr const char* cpuScore = "ScoreAirHCom";
constexpr const char* startCommand = "CmdAirHocky";
constexpr const char* pauseCommand = "CmdAHpause";
constexpr const char* endCommand = "CmdAirHockyEnd";

// The start command's tag while a game is paused (the console reads it there).
constexpr const char* pausedToken = "REST";

constexpr double puckSize = 195, stickSize = 480;
constexpr Colour playerGreen = colours::green, cpuRed = colours::red;

// The rink's pieces that belong to the card game and make way for the table:
// the puck marks, the flying puck and its line, the carrier, the banners, the face-off
// circle with its marker, the referee and his figure, the penalty's pictures
// and labels with "INCONDUITE", the zone picture and the net, the pause frame,
// the teammates' bubble, the six side-board skaters, the spotlight and the
// highlight, the card under the rink, "Brasser" and its picture.
constexpr const char* cardGamePieces[] = {
    ShpePuckLeft,  ShpePuckMid,   ShpePuckRight, ShpePuckXample2, ImgJoueur,    LblPeriodOver, LblIceAdv,
    ShapeFOff,     ShapeCircumFO, ImgJoueurREF,  ImgREFLR,        ShapePty,     LblPtyWhat,    ImgNmePty,
    LblPtyNmeWho,  ImgPtyNoGo,    LblPenalized,  ImgRnkZNZ,       ImgNETvrai,   FrameRsumes,   LblTMquoi,
    ImgSBRghtT,    ImgSBRghtB,    ImgSBLftT,     ImgSBLftB,       ImgSBCIR,     ImgSBCIL,      ImgSpotzRink,
    ImgHiYlw,      imgCrdzRnk,    LblShuffle,    ImgShuffle,      Line4Puck,
};
// The same, by arrays: the two card zooms and the rings of the face-off zoom.
constexpr const char* cardGameArrays[] = {ImgScrZoom, ShpeLargPuck};

// The start command while the rim light runs.
constexpr Colour blinkColour = colours::yellow;

} // namespace

void TableHockey::build() {
    Window& w = ctx_.window;
    Control& rink = w.control(PicBxPUCK);
    auto onTable = [&](Control& c) -> Control& {
        c.setContainer(&rink);
        c.setVisible(false);
        return c;
    };

    Control& puck = onTable(w.add(ControlKind::Shape, puckName));
    puck.setShape(ShapeKind::Circle).setFillSolid(true).setFillColor(colours::black);
    puck.setBorderColor(colours::black).setBorderStyle(1).setBorderWidth(2);
    puck.move(table_.puck.x, table_.puck.y, puckSize, puckSize);

    for (const auto& [name, colour] : {std::pair{playerStick, playerGreen}, std::pair{cpuStick, cpuRed}}) {
        Control& stick = onTable(w.add(ControlKind::Shape, name));
        stick.setShape(ShapeKind::Circle).setFillSolid(true).setFillColor(colour);
        stick.setBorderColor(colours::black).setBorderStyle(1).setBorderWidth(3);
        stick.move(0, 0, stickSize, stickSize);
    }
    w.control(cpuStick).move(table_.cpu.x, table_.cpu.y);

    for (const auto& [name, x] : {std::pair{playerGoalMark, 600.0}, std::pair{cpuGoalMark, 7360.0}}) {
        Control& mark = onTable(w.add(ControlKind::Line, name));
        mark.setLine(x, tablehockey::goalMouthTop, x, tablehockey::goalMouthBottom);
        mark.setBorderColor(colours::red).setBorderWidth(3);
    }

    Control& speed = w.add(ControlKind::HScrollBar, speedBar);
    speed.setRange(30, 150).setValue(tablehockey::cpuSpeedDefault);
    speed.setVisible(false);

    for (const auto& [name, left] : {std::pair{cpuScore, 600.0}, std::pair{playerScore, 6900.0}}) {
        Control& score = onTable(w.add(ControlKind::Label, name));
        score.move(left, 250, 600, 420);
        score.setCaption("0").setFontSize(18).setFontBold(true).setBackTransparent(true);
        score.setAlignment(Alignment::Center).setForeColor(colours::black);
    }

    struct Command {
        const char* name;
        const char* caption;
        double left, top, width, height;
    };
    for (const Command& c : {Command{startCommand, "Jouez au HOCKEY de Table", 4380, 5520, 1050, 720},
                             Command{endCommand, "Terminez HOCKEY de Table", 6500, 5520, 1050, 720},
                             Command{pauseCommand, "PAUSE", 5490, 5640, 900, 300}}) {
        Control& b = w.add(ControlKind::Button, c.name);
        b.move(c.left, c.top, c.width, c.height);
        b.setCaption(c.caption).setFontBold(true).setVisible(false);
        b.bringToFront();
    }

    startFace_ = w.control(startCommand).backColor();

    w.control(startCommand).onClick = [this](int) { StartOrResume(); };
    w.control(pauseCommand).onClick = [this](int) { Pause(); };
    w.control(endCommand).onClick = [this](int) { End(); };
    rink.onMouseMove = [this](int, const MouseArgs& a) { PointerAt(a.x, a.y); };
}

// ---- the way in and out ------------------------------------------------------------

void TableHockey::Offer() {
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    // Both ways are open: a game, or straight back to the intermission.
    w.control(startCommand).setVisible(true).setEnabled(true);
    w.control(endCommand).setVisible(true).setEnabled(true);
    w.control(pauseCommand).setVisible(true).setEnabled(false);
    p.tableHockeyMode = TableHockeyMode::open;
    ctx_.lifecycle().sharedJobs().hold(SharedShow::tableHockey);
    table_.playerScore = table_.cpuScore = 0;
    w.control(playerScore).setCaption("0");
    w.control(cpuScore).setCaption("0");
    for (int k : {4, 5}) {
        w.control(ImgPCards, k).setVisible(false);
        w.control(imgIPyrCard, k).setVisible(false);
    }
    // The rim lights run round the table and make the start command blink.
    ctx_.puck().startRimShow();
    ctx_.intermission().hide();
    w.setEnabled(true);
}

void TableHockey::rimLight(bool running) {
    Control& start = ctx_.window.control(startCommand);
    const bool blinks =
        ctx_.program.tableHockeyMode == TableHockeyMode::open && start.visible() && start.enabled();
    start.setBackColor(running && blinks ? blinkColour : startFace_);
}

void TableHockey::StartOrResume() {
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    Control& start = w.control(startCommand);
    start.setEnabled(false).setBackColor(startFace_);
    // A paused game goes on where it stopped.
    if (paused_) {
        paused_ = false;
        start.setTag("");
        w.control(pauseCommand).setEnabled(true);
        lastStep_ = ctx_.platform.scheduler().now();
        ctx_.lifecycle().startTableHockeyTicks(tickMs);
        return;
    }
    // The card game makes way.
    for (const char* n : {LblNewCards, lblPlayerDeal})
        if (Control& c = w.control(n); c.visible()) c.setEnabled(false);
    for (const char* n : cardGamePieces)
        w.control(n).setVisible(false);
    for (const char* n : cardGameArrays)
        for (Control* c : w.array(n))
            c->setVisible(false);
    ctx_.shuffle().lineupDisplay().removeSkaters();
    // The pause frame, the teammates' bubble and the zoom are gone: nothing is
    // left for the shared timer to hide or animate but the table.
    for (SharedShow show : {SharedShow::resumePictures, SharedShow::quipHide, SharedShow::zoomHide})
        ctx_.lifecycle().sharedJobs().letGo(show);
    ctx_.message().stopTimer();
    ctx_.intermission().setButtonAnimation(false);
    w.control(PicBxPUCK).setVisible(true).setEnabled(true);
    ctx_.rink.rimDirection = SweepDirection::leftToRight;
    ctx_.puck().startRimShow();
    ctx_.intermission().hide();
    table_.vx = tablehockey::startSpeed;
    table_.vy = 0;
    table_.player.x = 0;
    // The player's stick waits in front of its own goal, on its own half,
    // until the pointer comes over the table.
    const Point home = tablehockey::playerStickAt(tablehockey::rightBoard - 840,
                                                  (tablehockey::goalMouthTop + tablehockey::goalMouthBottom) / 2 - 120);
    w.control(playerStick).move(home.x, home.y);
    // The game's pieces come on the table (only between periods).
    if (!p.periodOver) return;
    for (const char* n : {playerGoalMark, cpuGoalMark, puckName, playerStick, cpuStick})
        w.control(n).setVisible(true);
    piecesOnTable_ = true;
    w.control(puckName).setBorderColor(colours::yellow);
    w.control(playerScore).setForeColor(playerGreen).setVisible(true);
    w.control(cpuScore).setForeColor(cpuRed).setVisible(true);
    w.control(pauseCommand).setEnabled(true);
    w.control(endCommand).setEnabled(true);
    placePieces();
    lastStep_ = ctx_.platform.scheduler().now();
    ctx_.lifecycle().startTableHockeyTicks(tickMs);
}

void TableHockey::Pause() {
    Window& w = ctx_.window;
    w.control(pauseCommand).setEnabled(false);
    paused_ = true;
    w.control(startCommand).setTag(pausedToken);
    ctx_.lifecycle().stopTableHockeyTicks();
    w.control(startCommand).setEnabled(true);
}

void TableHockey::End() {
    ProgramState& p = ctx_.program;
    Window& w = ctx_.window;
    for (const char* n : {startCommand, pauseCommand, endCommand})
        w.control(n).setVisible(false);
    paused_ = false;
    w.control(startCommand).setTag("");
    ctx_.lifecycle().stopTableHockeyTicks();
    for (const char* n : {playerGoalMark, cpuGoalMark, Line1, puckName, playerStick, cpuStick})
        w.control(n).setVisible(false);
    piecesOnTable_ = false;
    w.control(puckName).setBorderColor(colours::black);
    for (const char* n : {playerScore, cpuScore})
        w.control(n).setVisible(false).setForeColor(colours::black);
    ctx_.message().stopTimer();
    w.control(LblPeriodOver).setVisible(false);
    w.setEnabled(false);
    ctx_.puck().stopRimShow();
    w.control(startCommand).setBackColor(startFace_);
    p.tableHockeyMode = TableHockeyMode::off;
    ctx_.lifecycle().sharedJobs().letGo(SharedShow::tableHockey);
    ctx_.intermission().showAgain();
}

// ---- the game -------------------------------------------------------------------------

void TableHockey::PointerAt(double x, double y) {
    if (ctx_.program.tableHockeyMode != TableHockeyMode::open) return;
    const Point at = tablehockey::playerStickAt(static_cast<float>(x), static_cast<float>(y));
    ctx_.window.control(playerStick).move(at.x, at.y);
}

bool TableHockey::playing() const {
    return ctx_.program.tableHockeyMode == TableHockeyMode::open && ctx_.program.periodOver &&
           piecesOnTable_ && !paused_;
}

// The timer's tick: as many steps as the time since the last one holds, at
// most a few (a slow frame is caught up; a long stall is not replayed).
void TableHockey::physicsTick() {
    const Millis now = ctx_.platform.scheduler().now();
    int steps = static_cast<int>((now - lastStep_) / tickMs);
    if (steps < 1) steps = 1;
    if (steps > mostStepsAtOnce) steps = mostStepsAtOnce;
    lastStep_ = now;
    for (int i = 0; i < steps && playing(); ++i)
        step();
}

void TableHockey::step() {
    Window& w = ctx_.window;
    const Control& stick = w.control(playerStick);
    const int speed = static_cast<int>(w.control(speedBar).value());
    const tablehockey::TickResult r =
        tablehockey::tick(table_, Point{static_cast<float>(stick.left()), static_cast<float>(stick.top())}, speed);
    for (int i = 0; i < r.beeps; ++i)
        ctx_.play(cues::VskBip);
    if (r.goal) {
        ctx_.message().stopTimer();
        Control& banner = w.control(LblPeriodOver);
        ctx_.message().showText(r.goal->banner, banner.top());
        ctx_.message().startTimer();
        w.control(playerScore).setCaption(std::to_string(table_.playerScore));
        w.control(cpuScore).setCaption(std::to_string(table_.cpuScore));
    }
    placePieces();
}

void TableHockey::placePieces() {
    Window& w = ctx_.window;
    w.control(puckName).move(table_.puck.x, table_.puck.y);
    w.control(cpuStick).move(table_.cpu.x, table_.cpu.y);
}

} // namespace rondor
