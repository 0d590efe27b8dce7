// Everything a player can read is French: the texts of every window of the
// game, and the words Qt itself puts into our widgets (a text box's menu, a
// list's, a page view's) once the program has asked Qt to speak French.

#include "settle.h"
#include "stage_rig.h"

#include "qt/french.h"
#include "qt/window_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace rondor;
using rondor::testing::settle;

namespace {

// Words Qt shows in English when it is not told otherwise.
const QRegularExpression englishWords(
    QStringLiteral("\\b(Cancel|Yes|No|Close|Open|Undo|Redo|Cut|Copy|Paste|Delete|Select All|Apply|Save|Discard|"
                   "Abort|Retry|Ignore|Help|Reset|Copy Link Location)\\b"));

struct Found {
    std::string where;
    std::string text;
};

void look(std::vector<Found>& found, const std::string& where, const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('&')); // a menu's accelerator marks
    if (englishWords.match(plain).hasMatch()) found.push_back({where, plain.toStdString()});
}

void lookAtMenu(std::vector<Found>& found, const std::string& where, QMenu* menu) {
    if (!menu) return;
    for (QAction* action : menu->actions())
        look(found, where + " (menu)", action->text());
    delete menu;
}

// The model's texts of a window, and the words of Qt's widgets on its view.
void lookAtWindow(std::vector<Found>& found, Window& w, QWidget* view) {
    const std::string name = w.name();
    look(found, name, QString::fromStdString(w.caption()));
    for (const auto& c : w.controls()) {
        const std::string where = name + "." + c->name();
        for (const std::string* text : {&c->caption(), &c->text(), &c->toolTip()})
            look(found, where, QString::fromStdString(*text));
        for (const std::string& item : c->items())
            look(found, where, QString::fromStdString(item));
    }
    if (!view) return;
    for (QLineEdit* edit : view->findChildren<QLineEdit*>())
        lookAtMenu(found, name + " text box", edit->createStandardContextMenu());
    for (QTextBrowser* page : view->findChildren<QTextBrowser*>())
        lookAtMenu(found, name + " page", page->createStandardContextMenu());
    for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
        look(found, name + " button", button->text());
    for (QLabel* label : view->findChildren<QLabel*>())
        look(found, name + " label", label->text());
}

TEST(French, NoWindowShowsAnEnglishWordOfQtsOwn) {
    ASSERT_TRUE(qt::speakFrench(*qApp)) << "Qt's French translations are not installed";
    rondor::testing::StageRig rig(1, 1024, 768);
    std::vector<Found> found;
    int windows = 0;
    for (const std::string& name : rig.platform.registeredWindows()) {
        SCOPED_TRACE(name);
        Window& w = rig.platform.load(name);
        w.show();
        rig.stage.refresh();
        settle();
        if (Window* shown = rig.platform.find(name)) {
            lookAtWindow(found, *shown, rig.stage.viewOf(*shown));
            ++windows;
        }
        // Back to an empty stage for the next one.
        for (Window* loaded : rig.platform.loadedWindows())
            rig.platform.unload(*loaded);
        rig.platform.afterDispatch();
        rig.stage.refresh();
        settle(5);
    }
    EXPECT_GE(windows, 15);
    for (const Found& f : found)
        ADD_FAILURE() << f.where << ": « " << f.text << " »";
}

// The same menus without the translations are English: the check above sees
// what it is meant to see.
TEST(French, WithoutTheTranslationsQtsTextBoxMenuIsEnglish) {
    QTranslator* any = qApp->findChild<QTranslator*>();
    if (any) QCoreApplication::removeTranslator(any);
    std::vector<Found> found;
    std::unique_ptr<QLineEdit> edit = std::make_unique<QLineEdit>();
    lookAtMenu(found, "plain", edit->createStandardContextMenu());
    if (any) QCoreApplication::installTranslator(any);
    EXPECT_FALSE(found.empty()) << "an untranslated text box menu should show English words";
}

} // namespace
