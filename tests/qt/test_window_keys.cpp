// The keyboard in the real window: key events sent to the stage's window views
// reach the game through the skin (the Qt key to the game's key, the view's
// window, the stage's input with the clock caught up, the platform's key
// input); a whole match is played with the rink's keys only; the chosen card
// wears its golden ring on the screen; a text box keeps its own typing, and a
// refused team name comes back selected, so that the next typing replaces it.

#include "console/autoplay.h"
#include "console/key_gestures.h"
#include "core/rink_layout.h"
#include "core/window_names.h"
#include "qt/stage.h"
#include "qt/stage_gestures.h"
#include "qt/window_view.h"
#include "screens/game.h"
#include "screens/rink_window.h"
#include "settle.h"
#include "stage_rig.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <iostream>

using namespace rondor;
using rondor::qt::Stage;

namespace {

// The Qt key and its text for a game key.
std::pair<int, QString> qtKeyOf(Key k) {
    if (const int d = digitOf(k); d >= 0) return {Qt::Key_0 + d, QString::number(d)};
    const int c = static_cast<int>(k);
    if (c >= 'A' && c <= 'Z') return {Qt::Key_A + (c - 'A'), QString(QChar(c)).toLower()};
    switch (k) {
    case Key::Return:
        return {Qt::Key_Return, QStringLiteral("\r")};
    case Key::Escape:
        return {Qt::Key_Escape, QString(QChar(27))};
    default:
        return {Qt::Key_unknown, QString()};
    }
}

// A key pressed and released on a window's view, as the keyboard sends it;
// true when the view took it.
bool pressOn(QWidget* receiver, int qtKey, const QString& text) {
    if (!receiver || !receiver->isVisible()) return false;
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &release);
    return press.isAccepted();
}

TEST(WindowKeys, AMatchIsPlayedWithTheRinksKeysOnly) {
    rondor::testing::StageRig rig(23);
    bool started = false;
    AutoPlayer bot(rig.game, rig.clock, started);
    qt::StageGestures mouse(rig.stage);
    int keyEvents = 0;
    KeyGestures keys(rig.game.platform(), mouse, [&](Window& w, Key k) {
        rig.stage.refresh();
        const auto [qtKey, text] = qtKeyOf(k);
        const bool taken = pressOn(rig.stage.viewOf(w), qtKey, text);
        keyEvents += taken ? 1 : 0;
        return taken;
    });
    bot.setGestures(keys);

    const int mouseBeforeMatch = [&] {
        // The way in (start window, menu) by mouse; the match itself by keys.
        const MatchReport report = bot.playMatch();
        SCOPED_TRACE(toJsonLine(report));
        std::cout << toJsonLine(report) << '\n';
        EXPECT_FALSE(report.stuck) << report.stuckAt;
        EXPECT_TRUE(report.periodEnd == "periodCard" || report.periodEnd == "deck");
        EXPECT_EQ(report.booksFaultCount, 0);
        EXPECT_GT(report.cardsPlayed.player + report.discards.player, 0);
        return mouse.delivered;
    }();
    EXPECT_EQ(keys.rinkGesturesWithoutKey, 0) << "nothing on the rink was clicked";
    EXPECT_EQ(keyEvents, keys.keysPressed);
    EXPECT_GT(keys.keysPressed, 30);
    std::cout << keys.keysPressed << " keys on the rink, " << mouseBeforeMatch
              << " mouse gestures on the way in\n";
}

TEST(WindowKeys, TheChosenCardWearsAGoldenRingAndATextBoxKeepsItsKeys) {
    rondor::testing::StageRig rig(23);
    rig.game.start();
    bool started = true;
    AutoPlayer bot(rig.game, rig.clock, started);
    qt::StageGestures mouse(rig.stage);
    bot.setGestures(mouse);

    // In the menu the team's name box has the keyboard: a letter is typed
    // there and never reaches the menu's window.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 2000; ++i) {
            if (Window* menu = rig.platform.find(window_names::menu); menu && menu->visible()) return true;
            bot.lookAndAct();
            rig.clock.advance(100);
        }
        return false;
    }());
    Window& menu = *rig.platform.find(window_names::menu);
    int menuKeys = 0;
    menu.onKeyPress = [&](Key, int) { ++menuKeys; };
    rig.stage.refresh();
    rondor::testing::settle();
    auto* box = qobject_cast<QLineEdit*>(rig.stage.widgetOf(menu.control("TxtTeamName")));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    rondor::testing::settle();
    const QString before = box->text();
    pressOn(box, Qt::Key_B, QStringLiteral("b"));
    EXPECT_NE(box->text(), before);
    EXPECT_EQ(menuKeys, 0);
    // Without the text box holding the keyboard, the menu's window gets the key.
    box->clearFocus();
    rig.stage.setFocus();
    pressOn(rig.stage.viewOf(menu), Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(menuKeys, 1);
    menu.onKeyPress = nullptr;

    // On to the player's first turn.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 20000; ++i) {
            const RinkWindow* rink = rig.game.rink();
            if (rink && rink->visible() && rig.game.state().rink.turnSide == tokens::PlyrTurn &&
                rig.platform.reachable(rink->control(rink_controls::imgIPyrCard, 3)) == InputResult::Delivered)
                return true;
            bot.lookAndAct();
            rig.clock.advance(100);
        }
        return false;
    }());
    RinkWindow& rink = *rig.game.rink();
    Control& card = rink.control(rink_controls::imgIPyrCard, 3);
    rig.stage.refresh();
    rondor::testing::settle();
    const QRect at = rig.stage.controlRect(card);
    const auto ringPixel = [&] {
        const QImage image = rig.stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return QColor(image.pixel(at.left() + 1, at.top() + at.height() / 2));
    };
    const QColor without = ringPixel();
    // The French keyboard's "3" unshifted is '"'.
    ASSERT_TRUE(pressOn(rig.stage.viewOf(rink), Qt::Key_QuoteDbl, QStringLiteral("\"")));
    EXPECT_TRUE(card.focusMark());
    rondor::testing::settle();
    const QColor with = ringPixel();
    EXPECT_EQ(with, QColor(255, 200, 0)) << "golden ring on the card's edge";
    EXPECT_NE(with, without);
}

// A refused team name: the box reads "ÉQUIPE  JOUEUR" again, all of it
// selected and with the keyboard, so what the player types next replaces it.
TEST(WindowKeys, ARefusedNameComesBackSelectedAndTypingReplacesIt) {
    rondor::testing::StageRig rig(23);
    rig.game.start();
    rig.clock.advance(15000);
    Window& start = *rig.platform.find(window_names::start);
    ASSERT_EQ(rig.platform.click(start.control("Option1Agree")), InputResult::Delivered);
    ASSERT_EQ(rig.platform.click(start.control("LblLtsPlay")), InputResult::Delivered);
    rig.clock.advance(3500);
    Window* menu = rig.platform.find(window_names::menu);
    ASSERT_TRUE(menu && menu->visible());
    rig.stage.refresh();
    rondor::testing::settle();
    auto* box = qobject_cast<QLineEdit*>(rig.stage.widgetOf(menu->control("TxtTeamName")));
    ASSERT_NE(box, nullptr);
    auto typeInto = [&](const QString& text) {
        for (const QChar ch : text)
            pressOn(box, ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : Qt::Key_Space, QString(ch));
    };
    box->setFocus();
    rondor::testing::settle();
    box->selectAll();
    typeInto(QStringLiteral("Essoreurs"));
    ASSERT_EQ(menu->control("TxtTeamName").text(), "Essoreurs");

    // " PARTIE FRAÎCHE", clicked where it is painted: the box is left first and refuses.
    qt::StageGestures mouse(rig.stage);
    ASSERT_TRUE(mouse.click(menu->control("LblNewGame")));
    rig.stage.refresh();
    rondor::testing::settle();
    ASSERT_EQ(menu->control("LblWarning").caption(), "Ce Nom d`Équipe est Déjà Pris");
    EXPECT_EQ(box->text(), QStringLiteral("ÉQUIPE  JOUEUR"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("ÉQUIPE  JOUEUR")) << "all of it selected";
    EXPECT_EQ(box->window()->focusWidget(), box) << "the keyboard is in the box";

    typeInto(QStringLiteral("Zorro"));
    EXPECT_EQ(menu->control("TxtTeamName").text(), "Zorro");
    EXPECT_EQ(rig.game.state().program.playerTeamName, "Zorro      ");
}

} // namespace
