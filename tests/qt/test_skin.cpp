// The stage on the offscreen platform: it paints the model, scales it, turns
// clicks and typing into the game's input, follows the model's changes, and
// repaints only what changed.

// The demonstration window is app code, linked only into the program; the
// skin's tests build it here.
#include "app/demo_window.cpp"
#include "settle.h"

#include "art/picture_catalogue.h"
#include "platform/platform.h"
#include "qt/control_widgets.h"
#include "qt/stage.h"
#include "qt/window_view.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace rondor;
using rondor::qt::Stage;

using rondor::testing::settle;

namespace {


void clickAt(QWidget* top, QPoint at) {
    QWidget* target = top->childAt(at);
    if (!target) target = top;
    const QPointF local = target->mapFrom(top, QPointF(at));
    const QPointF global = top->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QImage crop(const QImage& image, const QRect& r) {
    return image.copy(r);
}

class SkinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registerDemoWindow(platform);
        stage = std::make_unique<Stage>(platform);
        demo = static_cast<DemoWindow*>(&platform.load(DemoWindow::windowName));
        demo->show();
        stage->resize(800, 600);
        stage->show();
        stage->refresh();
        settle();
    }

    QImage render() {
        stage->refresh();
        settle(10);
        return stage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    Control& control(const std::string& name, int index = -1) { return demo->control(name, index); }

    // Virtual time: the puck stays where it is unless a test moves the clock.
    VirtualScheduler scheduler;
    Random random{7};
    RecordingSoundPort sound;
    Platform platform{scheduler, random, sound};
    std::unique_ptr<Stage> stage;
    DemoWindow* demo = nullptr;
};

TEST_F(SkinTest, PaintsTheWindowFromTheModel) {
    const QImage image = render();
    ASSERT_EQ(image.size(), QSize(800, 600));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 50u) << "the stage looks blank";
    // The clock label: black box, yellow figures.
    const QImage clock = crop(image, stage->controlRect(control("LblClock")));
    bool yellow = false, black = false;
    for (int y = 0; y < clock.height(); ++y)
        for (int x = 0; x < clock.width(); ++x) {
            const QColor c = clock.pixelColor(x, y);
            yellow |= c.red() > 200 && c.green() > 200 && c.blue() < 80;
            black |= c == Qt::black;
        }
    EXPECT_TRUE(yellow && black);
}

TEST_F(SkinTest, AccentsAreDrawnAsAccents) {
    Control& home = control("LblHome");
    const QRect r = stage->controlRect(home);
    home.setCaption("Équipe à Domicile");
    const QImage accented = crop(render(), r);
    home.setCaption("Equipe a Domicile");
    const QImage plain = crop(render(), r);
    // The same words misread as Latin-1 bytes.
    home.setCaption(QString::fromLatin1("Équipe à Domicile").toStdString());
    const QImage misread = crop(render(), r);
    EXPECT_NE(accented, plain);
    EXPECT_NE(accented, misread);
}

TEST_F(SkinTest, ScalesTheWholeScreenUniformly) {
    const QRect small = stage->controlRect(control("ImgCard"));
    const QImage at800 = render();
    stage->resize(1600, 1200);
    settle();
    const QRect large = stage->controlRect(control("ImgCard"));
    // Twice as large, give or take the rounding of each edge to whole pixels.
    const QRect doubled(small.topLeft() * 2, small.size() * 2);
    for (auto [a, b] : {std::pair{large.left(), doubled.left()},
                        {large.top(), doubled.top()},
                        {large.right(), doubled.right()},
                        {large.bottom(), doubled.bottom()}})
        EXPECT_LE(std::abs(a - b), 2) << "edges at " << a << " and " << b;
    const QImage at1600 = render();
    ASSERT_EQ(at1600.size(), QSize(1600, 1200));
    const QImage down = at1600.scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double diff = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const QColor a = at800.pixelColor(x, y), b = down.pixelColor(x, y);
            diff +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    // Text and widget edges rasterise a little differently at each size (about
    // 3.5 here); the same picture shifted by 3 pixels differs by about 14.
    EXPECT_LT(diff / (800.0 * 600 * 3), 6.0) << "the large picture is not the small one scaled";

    // A wide window letterboxes: the screen keeps its proportions, centred.
    stage->resize(1200, 600);
    settle();
    const QRect boxed = stage->controlRect(control("ImgCard"));
    EXPECT_EQ(boxed.size(), small.size());
    EXPECT_EQ(boxed.topLeft(), small.topLeft() + QPoint(200, 0));
}

TEST_F(SkinTest, ClickOnAPaintedControlReachesItsHandler) {
    const QRect card = stage->controlRect(control("ImgCard"));
    clickAt(stage.get(), card.center());
    EXPECT_EQ(demo->cardClicks(), 1);
    EXPECT_EQ(control("ImgCard").picture(), "back/2");
    EXPECT_EQ(control("LblClicks").caption(), "Clics : 1");
    // Beside it, on the window itself: no click for the card.
    clickAt(stage.get(), card.topRight() + QPoint(3, 0));
    EXPECT_EQ(demo->cardClicks(), 1);
}

TEST_F(SkinTest, ClickOnAButtonWidgetRunsTheGamesClick) {
    auto* button = qobject_cast<QPushButton*>(stage->widgetOf(control("CmdSon")));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(stage->controlRect(control("CmdSon")),
              button->geometry().translated(button->parentWidget()->pos()));
    clickAt(stage.get(), stage->controlRect(control("CmdSon")).center());
    EXPECT_EQ(sound.take(), std::vector<std::string>{DemoWindow::soundCue});
    EXPECT_EQ(demo->focused(), &control("CmdSon"));
}

// A button with a picture wears it on its face, and a new picture (a button
// that lights under the pointer) shows at once.
TEST_F(SkinTest, APictureButtonWearsItsPicture) {
    Control& button = control("CmdSon");
    button.setCaption("");
    auto centre = [&] {
        const QImage image = render();
        return QColor(image.pixel(stage->controlRect(button).center()));
    };
    const QColor plain = centre();
    button.setPicture(art::colourButtonKey(art::ButtonColour::Red));
    const QColor red = centre();
    EXPECT_GT(red.red(), red.green() + 60) << "red on the face, was " << plain.name().toStdString();
    button.setPicture(art::colourButtonKey(art::ButtonColour::Yellow));
    const QColor yellow = centre();
    EXPECT_GT(yellow.green(), yellow.blue() + 60);
    EXPECT_GT(yellow.red(), yellow.blue() + 60);
}

TEST_F(SkinTest, TypingGoesToTheModelAndFiresChange) {
    auto* edit = qobject_cast<QLineEdit*>(stage->widgetOf(control("TxtName")));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "JOUEUR VOX");
    edit->setCursorPosition(edit->text().size());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("É"));
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(control("TxtName").text(), "JOUEUR VOXÉ");
    EXPECT_EQ(demo->nameChanges(), 1);
    EXPECT_EQ(control("LblEcho").caption(), "Nom : JOUEUR VOXÉ");
    // An input method's commit (a dead key, a compose sequence), decomposed on the way in.
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("e\u0301"));
    QApplication::sendEvent(edit, &compose);
    EXPECT_EQ(control("TxtName").text(), "JOUEUR VOXÉé");
    EXPECT_EQ(demo->nameChanges(), 2);
}

TEST_F(SkinTest, ModelChangesReachTheWidgetsWithoutEcho) {
    auto* edit = qobject_cast<QLineEdit*>(stage->widgetOf(control("TxtName")));
    auto* combo = qobject_cast<QComboBox*>(stage->widgetOf(control("CboTeam")));
    ASSERT_TRUE(edit && combo);
    control("TxtName").setText("<b>Rondelle</b>");
    control("CboTeam").setListIndex(2);
    control("CmdSon").setVisible(false);
    stage->refresh();
    EXPECT_EQ(edit->text(), "<b>Rondelle</b>");
    EXPECT_EQ(demo->nameChanges(), 1) << "the widget sent the model's own change back";
    EXPECT_EQ(combo->currentText(), "Étourdis Infâme");
    EXPECT_FALSE(stage->widgetOf(control("CmdSon"))->isVisible());

    // A pick in the list goes the other way.
    emit combo->activated(3);
    EXPECT_EQ(control("CboTeam").listIndex(), 3);
    EXPECT_EQ(control("LblTeam").caption(), "Adversaire : Railleurs Rusé");
}

TEST_F(SkinTest, RepaintsOnlyWhatChanged) {
    qt::WindowView* view = stage->viewOf(*demo);
    ASSERT_NE(view, nullptr);
    // No blinking text cursor: it would repaint the text box beneath it.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    settle(50);
    view->forgetPainted();
    const int before = view->paintCount();
    ASSERT_GT(before, 0) << "the offscreen window never painted";
    // Nothing changed: nothing repaints.
    stage->refresh();
    settle(50);
    EXPECT_EQ(view->paintCount(), before);

    control("LblClicks").setCaption("Clics : 9");
    stage->refresh();
    settle(50);
    ASSERT_GT(view->paintCount(), before);
    const QRect label = stage->controlRect(control("LblClicks")).translated(-view->pos());
    const QRect painted = view->paintedRegion().boundingRect();
    EXPECT_TRUE(label.adjusted(-4, -4, 4, 4).contains(painted))
        << "painted " << painted.x() << "," << painted.y() << " " << painted.width() << "×"
        << painted.height() << " for a label at " << label.x() << "," << label.y() << " " << label.width()
        << "×" << label.height();
}

TEST_F(SkinTest, TheCloseBoxUnloadsTheWindowAndEndsTheProgram) {
    bool ended = false;
    stage->onProgramEnd = [&] { ended = true; };
    qt::WindowView* view = stage->viewOf(*demo);
    ASSERT_NE(view, nullptr);
    // The close box sits at the right end of the caption bar.
    const QPoint box = view->pos() + QPoint(view->width() - 14, 12);
    clickAt(stage.get(), box);
    settle();
    EXPECT_FALSE(platform.isLoaded(DemoWindow::windowName));
    EXPECT_TRUE(ended);
}

} // namespace
