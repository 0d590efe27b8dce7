#pragma once
// What the skin's benchmarks share: a game brought to a state by a console
// script and shown on a real stage (offscreen), and the measure of one
// repaint: the stage learns what changed, Qt paints it, and the share of the
// window that was painted.

#include "console/console.h"
#include "qt/stage.h"
#include "qt/window_view.h"

#include <QCoreApplication>

#include <cstdint>
#include <sstream>

namespace rondor::bench {

// The first match of seed 7 just after the deal: hands, rink and scoreboard up.
inline constexpr const char* afterTheDeal = "start\nenter\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
                                            "click HockeyRDForm.lblPlayerDeal\nwait 20000\n";

struct GameOnStage {
    GameOnStage(std::uint64_t seed, const std::string& script, int width = 1920, int height = 1080)
        : session(seeded(seed)), stage(session.platform) {
        std::istringstream in(script);
        std::ostringstream out, err;
        reached = session.console.runScript(in, out, err) == 0;
        stage.resize(width, height);
        stage.show();
        stage.refresh();
        QCoreApplication::processEvents();
    }
    static ConsoleOptions seeded(std::uint64_t seed) {
        ConsoleOptions options;
        options.seed = seed;
        return options;
    }

    ConsoleSession session;
    qt::Stage stage;
    bool reached = false; // the script ran to its end
};

inline double paintAndMeasure(qt::Stage& stage, qt::WindowView& view) {
    stage.refresh();
    // The paint itself: Qt delivers the paint events for what was marked.
    QCoreApplication::processEvents();
    double painted = 0;
    for (const QRect& rect : view.paintedRegion())
        painted += double(rect.width()) * rect.height();
    return painted / (double(view.width()) * view.height());
}

} // namespace rondor::bench
