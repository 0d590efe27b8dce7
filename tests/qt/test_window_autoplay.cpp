// Whole matches in the real window: the autoplay bot looks at the game as it
// does in the console, but its gestures are mouse events sent to the stage at
// a point where the control is painted on top, and they reach the game only
// through the skin (the widget under the point, pixels to twips, the window's
// hit test, the platform's pointer input). One match against each of the four
// computer teams, in virtual time.

#include "console/autoplay.h"
#include "core/tokens.h"
#include "qt/stage.h"
#include "qt/window_view.h"
#include "screens/game.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <iostream>
#include <set>

using namespace rondor;
using rondor::qt::Stage;

namespace {

// Mouse events at a point of the control that no other control covers.
class StageGestures final : public Gestures {
  public:
    explicit StageGestures(Stage& stage) : stage_(stage) {}

    bool click(Control& control, int button) override {
        QPoint at;
        if (!pointOn(control, at)) return false;
        const Qt::MouseButton b = button == 2 ? Qt::RightButton : Qt::LeftButton;
        send(QEvent::MouseButtonPress, at, b, b);
        send(QEvent::MouseButtonRelease, at, b, Qt::NoButton);
        ++delivered;
        return true;
    }

    bool doubleClick(Control& control) override {
        QPoint at;
        if (!pointOn(control, at)) return false;
        // What Qt sends for a double click: press, release, double click, release.
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        ++delivered;
        return true;
    }

    int delivered = 0;
    int covered = 0; // gestures given up: no point of the control was on top

  private:
    // The centre of the control's painted place, or else the first point of a
    // grid over it, where the window's hit test finds the control itself.
    bool pointOn(const Control& control, QPoint& at) {
        stage_.refresh();
        QCoreApplication::processEvents();
        const QRect r = stage_.controlRect(control);
        qt::WindowView* view = stage_.viewOf(control.window());
        if (r.isEmpty() || !view) return false;
        std::vector<QPoint> candidates{r.center()};
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j)
                candidates.emplace_back(r.left() + r.width() * i / 6, r.top() + r.height() * j / 6);
        for (const QPoint& p : candidates) {
            const QPointF t = view->clientTwips(QPointF(p - view->pos()));
            if (control.window().hitTest(t.x(), t.y()) == &control) {
                at = p;
                return true;
            }
        }
        ++covered;
        return false;
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* target = stage_.childAt(at);
        if (!target) target = &stage_;
        const QPointF local = target->mapFrom(&stage_, QPointF(at));
        const QPointF global = stage_.mapToGlobal(QPointF(at));
        QMouseEvent e(type, local, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    Stage& stage_;
};

TEST(WindowAutoplay, AMatchAgainstEachTeamEndsInTheRealWindow) {
    VirtualScheduler clock;
    Random random{11};
    RecordingSoundPort sound;
    Platform platform{clock, random, sound, Screen{800, 600, 15, 15}};
    Game game(platform);
    Stage stage(platform);
    stage.resize(800, 600);
    stage.show();
    bool started = false;
    AutoPlayer bot(game, clock, started);
    StageGestures gestures(stage);
    bot.setGestures(gestures);

    std::set<std::string> teams;
    for (int match = 1; match <= 4; ++match) {
        const MatchReport report = bot.playMatch();
        SCOPED_TRACE(toJsonLine(report));
        teams.insert(report.computerTeam);
        std::cout << toJsonLine(report) << '\n';
        EXPECT_FALSE(report.stuck) << report.stuckAt;
        EXPECT_TRUE(report.periodEnd == "periodCard" || report.periodEnd == "deck");
        EXPECT_EQ(report.booksFaultCount, 0);
        EXPECT_GT(report.cardsPlayed.player, 0) << "the player's cards were played by mouse";
    }
    EXPECT_EQ(teams.size(), std::size(tokens::computerTeams));
    EXPECT_GT(gestures.delivered, 100);
    std::cout << gestures.delivered << " gestures by mouse, " << gestures.covered
              << " given up on a covered control\n";
}

} // namespace
