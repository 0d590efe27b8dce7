// The console's command language, run in-process against a small test window
// beside the real game windows: what it prints, how it delivers a person's
// input, what it refuses, and how a failing handler ends a run.

#include "console/command_line.h"
#include "console/console.h"
#include "console/escape.h"
#include "console/state_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace rondor;

namespace {

// What the test window's handlers saw.
struct Probe {
    // Each handler of the test window appends one entry here as it runs, so tests compare the
    // whole vector to see which handlers ran and in what order; an empty log means no handler ran
    // at all.
    std::vector<std::string> log;
};

// Formats one mouse event as "<what> <x> <y> b<button>": a left-button press at the centre of
// CmdGo gives "down 600 200 b1". The coordinates go through the stream as they are, so an x of
// 15.5 prints as "15.5".
std::string describeMouse(const char* what, const MouseArgs& a) {
    std::ostringstream s;
    s << what << " " << a.x << " " << a.y << " b" << a.button;
    return s.str();
}

// "TestForm": a button, a hidden label, a disabled button, a text box echoed in
// a label, a combo box, a picture array, a timer that beeps, one that throws,
// and public procedures to start them.
std::unique_ptr<Window> makeTestForm(Platform& p, Probe& probe) {
    // The name given here is the one console addresses use, as in "get TestForm.Caption", and it
    // matches the name the fixture registers the factory under.
    auto w = std::make_unique<Window>(p, "TestForm");
    w->setCaption("Essai");
    // The arguments are left, top, width and height, which is why the console reads back Left=600
    // and Height=3600.
    w->move(600, 300, 4800, 3600);

    Control& go = w->add(ControlKind::Button, "CmdGo");
    // Every setter returns the control, so they chain. CmdOff below shares the caption "Allez", so
    // "find TestForm Allez" reports two hits: one enabled and one disabled.
    go.move(120, 240, 1200, 400).setCaption("Allez").setToolTip("PRO").setTag("go");
    // Colours read back in the &H00BBGGRR& form. rgb(255, 0, 0) prints as &H000000FF&, while the
    // raw value given to setBackColor prints unchanged as &H00FBD27C&.
    go.setFontSize(9.75).setFontBold(true).setForeColor(rgb(255, 0, 0)).setBackColor(0x00FBD27C);
    // A click gesture reaches this handler only after the mouse-down and mouse-up handlers have
    // run, so one "click" line in a script logs three entries.
    go.onClick = [&probe](int) { probe.log.push_back("click"); };
    go.onDblClick = [&probe](int) { probe.log.push_back("dblclick"); };
    // When a gesture gives no coordinates, the console supplies the control's centre. Halving the
    // width and height, 1200 / 2 and 400 / 2, gives the "600 200" seen in the gesture test.
    go.onMouseDown = [&probe](int, const MouseArgs& a) { probe.log.push_back(describeMouse("down", a)); };
    go.onMouseMove = [&probe](int, const MouseArgs& a) { probe.log.push_back(describeMouse("move", a)); };
    go.onMouseUp = [&probe](int, const MouseArgs& a) { probe.log.push_back(describeMouse("up", a)); };

    // Clicking a hidden control is refused, so "hidden click" must never show up in the log.
    Control& hidden = w->add(ControlKind::Label, "LblHidden");
    hidden.setVisible(false);
    hidden.onClick = [&probe](int) { probe.log.push_back("hidden click"); };

    // This button is visible but disabled. A click on it is refused because it is disabled, and
    // find lists it as shown:disabled.
    Control& off = w->add(ControlKind::Button, "CmdOff");
    off.setEnabled(false).setCaption("Allez");
    off.onClick = [&probe](int) { probe.log.push_back("disabled click"); };

    // The text box's change handler copies its text into this label, so a test can read what
    // "type" delivered through "get TestForm.LblEcho.Caption".
    Control& echo = w->add(ControlKind::Label, "LblEcho");
    Control& name = w->add(ControlKind::TextBox, "TxtName");
    // Typing "Les  Bleus " logs a single "change" entry with its blanks intact, so the console
    // hands over the whole text in one change, not one per character.
    name.onChange = [&probe, &echo, &name](int) {
        echo.setCaption(name.text());
        probe.log.push_back("change " + name.text());
    };

    // Items are numbered from 0: "pick TestForm.CboTeam 1" selects "Montréal", and picking 3 is
    // refused because only indexes 0 to 2 exist. ListIndex stays -1 until something is picked.
    Control& teams = w->add(ControlKind::ComboBox, "CboTeam");
    teams.addItem("Boston").addItem("Montréal").addItem("Toronto");
    teams.onClick = [&probe, &teams](int) {
        probe.log.push_back("pick " + std::to_string(teams.listIndex()));
    };

    // The elements are numbered 1 to 3, so ImgCard(3) exists and ImgCard(9) is refused as an
    // unknown control.
    w->addArray(ControlKind::Picture, "ImgCard", 1, 3);
    // Only element 2 gets a picture. Element 3 keeps an empty one, which the console prints as
    // nothing after the "=".
    w->control("ImgCard", 2).setPicture("card/fr/17");
    // Each element's handler receives that element's index, so clicking ImgCard(3) logs "card 3".
    for (Control* card : w->array("ImgCard"))
        card->onClick = [&probe](int i) { probe.log.push_back("card " + std::to_string(i)); };

    // A caption the game could never want printed raw: a tab, a bell, an accent.
    w->add(ControlKind::Label, "LblOdd").setCaption("a\tb\x07 é");

    // The handler's exception reaches the console, which turns it into a GameFailed status and
    // prints the exception's message after "the game failed: ".
    Control& boom = w->add(ControlKind::Button, "CmdBoom");
    boom.onClick = [](int) -> void { throw std::logic_error("le bouton a sauté"); };

    // The raw pointer stays good after the unique_ptr is returned, because moving a unique_ptr
    // moves ownership and not the Window it points to.
    Window* self = w.get();
    // Plays a cue every 100 ms of console time. "sounds" lists only the file name, VskBS.wav,
    // without the folder path. Timers start disabled, and this one runs only once Beep starts it.
    w->addTimer("TimerBeep", 100, [self] { self->platform().playCue("\\OffSNDSon\\VskBS.wav"); });
    // Once Arm starts it, this timer fires after 50 ms. "wait 49" leaves it silent; a further
    // "wait 10" reaches 59 ms, crosses the 50 mark and ends the run as a game failure.
    w->addTimer("TimerBoom", 50, [] { throw std::runtime_error("le chronomètre a sauté"); });
    // Public procedures are what "call TestForm.<name>" runs; a name not added here is refused as
    // having no public procedure.
    w->addProcedure("Beep", [self] { self->timer("TimerBeep").start(); });
    w->addProcedure("Arm", [self] { self->timer("TimerBoom").start(); });
    w->addProcedure("Hide", [self] { self->control("CmdGo").setVisible(false); });
    return w;
}

// Each test gets a fresh probe, a session seeded with 11 and its own output streams. Lines sent
// through run and ask are numbered from 1 in the order they are sent.
class ConsoleTest : public testing::Test {
  protected:
    ConsoleTest() {
        // Registering only makes the window loadable by name. Nothing is loaded until open() runs,
        // so tests that touch only state fields skip it.
        session.platform.registerWindow("TestForm", [this](Platform& p) { return makeTestForm(p, probe); });
    }
    // Static so it can feed the in-class initialiser of session, which runs before the fixture's
    // constructor body.
    static ConsoleOptions seeded() {
        ConsoleOptions o;
        o.seed = 11;
        return o;
    }
    // Loads and then shows the window, so afterwards both Loaded and Visible read True.
    void open() { session.platform.load("TestForm").show(); }

    ConsoleStatus run(const std::string& line) {
        out.str("");
        err.str("");
        return session.console.runLine(line, ++lineNumber, out, err);
    }
    // Runs a line that must print one line, and gives that line.
    std::string ask(const std::string& line) {
        // A refused line is still checked below, so a failure reports both the error text and the
        // shape of the output.
        EXPECT_EQ(run(line), ConsoleStatus::Ok) << line << ": " << err.str();
        std::string text = out.str();
        // Exactly one line means a single newline, placed last: find locates the first newline,
        // and it must be the final character.
        EXPECT_TRUE(!text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1)
            << "not exactly one line for " << line << ": " << text;
        // The trailing newline is dropped only when present, so when it is missing the text comes
        // back as it was printed.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    // Declared before session, so it already exists when a handler first writes to it.
    Probe probe;
    ConsoleSession session{seeded()};
    std::ostringstream out, err;
    // Shared by every run and ask call in one test, so line numbers in error messages follow the
    // order of the calls.
    int lineNumber = 0;
};

// Each "get" answers "<address>=<value>" on one line, and the other queries answer
// "<name>=<value>".
TEST_F(ConsoleTest, AnswersOneLinePerQuestion) {
    open();
    struct Case {
        const char* line;
        const char* answer;
    };
    // A few rows pin edge rules. An empty picture prints nothing after "=". Control characters in
    // a caption print as \xNN while é stays. The default team name keeps its trailing blank. An
    // unloaded window answers Loaded and Visible with False instead of being refused.
    const Case cases[] = {
        {"get TestForm.Loaded", "TestForm.Loaded=True"},
        {"get TestForm.Visible", "TestForm.Visible=True"},
        {"get TestForm.Caption", "TestForm.Caption=Essai"},
        {"get TestForm.Left", "TestForm.Left=600"},
        {"get TestForm.Height", "TestForm.Height=3600"},
        {"get TestForm.CmdGo.Caption", "TestForm.CmdGo.Caption=Allez"},
        {"get TestForm.CmdGo.Top", "TestForm.CmdGo.Top=240"},
        {"get TestForm.CmdGo.Width", "TestForm.CmdGo.Width=1200"},
        {"get TestForm.CmdGo.ForeColor", "TestForm.CmdGo.ForeColor=&H000000FF&"},
        {"get TestForm.CmdGo.BackColor", "TestForm.CmdGo.BackColor=&H00FBD27C&"},
        {"get TestForm.CmdGo.ToolTipText", "TestForm.CmdGo.ToolTipText=PRO"},
        {"get TestForm.CmdGo.Tag", "TestForm.CmdGo.Tag=go"},
        {"get TestForm.CmdGo.FontSize", "TestForm.CmdGo.FontSize=9.75"},
        {"get TestForm.CmdGo.FontBold", "TestForm.CmdGo.FontBold=True"},
        {"get TestForm.CmdOff.Enabled", "TestForm.CmdOff.Enabled=False"},
        {"get TestForm.LblHidden.Visible", "TestForm.LblHidden.Visible=False"},
        {"get TestForm.ImgCard(2).Picture", "TestForm.ImgCard(2).Picture=card/fr/17"},
        {"get TestForm.ImgCard(3).Picture", "TestForm.ImgCard(3).Picture="},
        {"get TestForm.CboTeam.ListIndex", "TestForm.CboTeam.ListIndex=-1"},
        {"get TestForm.TimerBeep.Interval", "TestForm.TimerBeep.Interval=100"},
        {"get TestForm.TimerBeep.Enabled", "TestForm.TimerBeep.Enabled=False"},
        {"get TestForm.LblOdd.Caption", "TestForm.LblOdd.Caption=a\\x09b\\x07 é"},
        {"find TestForm Allez", "find=CmdGo:shown:enabled CmdOff:shown:disabled"},
        {"find TestForm Personne", "find="},
        {"windows", "windows=TestForm"},
        {"sounds", "sounds="},
        {"state dealtCount", "dealtCount=0"},
        {"state playerTeamName", "playerTeamName=JOUEUR VOX "},
        {"get HockeyRDForm.Loaded", "HockeyRDForm.Loaded=False"},
        {"get HockeyRDForm.Visible", "HockeyRDForm.Visible=False"},
    };
    // ask already checks that each line ran Ok and printed one line, so this only compares the
    // text.
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.line), c.answer) << c.line;
}

// A hit of `find` is shown only when it and every container are visible, and
// enabled only when it and every container are enabled; a hit by its text, an
// array element and a container that matches itself report the same way.
TEST(ConsoleFind, TellsWhetherEachHitIsShownAndEnabled) {
    // A session of its own, outside the fixture, with a window registered only for find.
    ConsoleSession session;
    session.platform.registerWindow("FindForm", [](Platform& p) {
        auto w = std::make_unique<Window>(p, "FindForm");
        // Adds a control and puts it inside the given container. It captures w by reference, so it
        // is used only while this factory builds its window.
        const auto inside = [&w](Control& container, ControlKind kind, const char* name) -> Control& {
            Control& c = w->add(kind, name);
            c.setContainer(&container);
            return c;
        };
        // Hits are listed in the order the controls were added, not grouped by kind or depth.
        w->add(ControlKind::Button, "CmdPlain").setCaption("Go");
        w->add(ControlKind::Label, "LblOwnHidden").setCaption("Go").setVisible(false);
        w->add(ControlKind::Button, "CmdOwnOff").setCaption("Go").setEnabled(false);
        // This frame's own caption does not match, so it is not a hit. It only makes the controls
        // inside it hidden, while leaving them enabled.
        Control& hiddenFrame = w->add(ControlKind::Frame, "FraHidden").setCaption("Boîte").setVisible(false);
        inside(hiddenFrame, ControlKind::Button, "CmdInHidden").setCaption("Go");
        // This frame matches by its own caption, so it is listed, and it disables the label inside
        // it.
        Control& offFrame = w->add(ControlKind::Frame, "FraOff").setCaption("Go").setEnabled(false);
        inside(offFrame, ControlKind::Label, "LblInOff").setCaption("Go");
        // The text box sits two levels deep. It is hidden through its grandparent FraHidden,
        // disabled by its own flag, and found by its text rather than a caption.
        Control& innerFrame = inside(hiddenFrame, ControlKind::Frame, "FraInner");
        inside(innerFrame, ControlKind::TextBox, "TxtDeep").setText("Go").setEnabled(false);
        // Only element 2 carries the caption, and a hit in an array is named with its index, as
        // LblCell(2).
        w->addArray(ControlKind::Label, "LblCell", 1, 2);
        w->control("LblCell", 2).setCaption("Go");
        return w;
    });
    session.platform.load("FindForm").show();
    std::ostringstream out, err;
    // ASSERT, so a refused line stops the test before the output comparison.
    ASSERT_EQ(session.console.runLine("find FindForm Go", 1, out, err), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(out.str(), "find=CmdPlain:shown:enabled LblOwnHidden:hidden:enabled CmdOwnOff:shown:disabled "
                         "CmdInHidden:hidden:enabled FraOff:shown:disabled LblInOff:shown:disabled "
                         "TxtDeep:hidden:disabled LblCell(2):shown:enabled\n");
}

// No window is opened: state fields are read and written without one.
TEST_F(ConsoleTest, SetWritesFieldsAsTheScriptSaysThem) {
    EXPECT_EQ(run("set playerTeamName  LES ROUGES"), ConsoleStatus::Ok) << err.str();
    // The value starts after the one blank that follows the name: the second blank is the name's.
    EXPECT_EQ(ask("state playerTeamName"), "playerTeamName= LES ROUGES");
    // handCodes is indexed from 1 to 32, so 3 is in range.
    EXPECT_EQ(run("set handCodes(3) BS"), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(ask("state handCodes(3)"), "handCodes(3)=BS");
    EXPECT_EQ(run("set periodNumber 2"), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(ask("state periodNumber"), "periodNumber=2");
    std::string deck;
    // Builds the 144 entries the deck wants, each (i % 33) + 1 and so from 1 to 33: i = 1 gives 2,
    // i = 32 gives 33, i = 33 gives 1. Single blanks join them, which is how "state" prints the
    // field back.
    for (int i = 1; i <= 144; ++i)
        deck += (i > 1 ? " " : "") + std::to_string((i % 33) + 1);
    EXPECT_EQ(run("set deckOrder " + deck), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(ask("state deckOrder"), "deckOrder=" + deck);
}

// A gesture becomes the sequence of mouse events a person's hand would make, and the log records
// each event the control sees.
TEST_F(ConsoleTest, GesturesReachTheControlAsAPersonGivesThem) {
    open();
    const char* script[] = {
        "click TestForm.CmdGo",
        "rclick TestForm.CmdGo",
        "dblclick TestForm.CmdGo",
        "down TestForm.CmdGo 10 20",
        "move TestForm.CmdGo 2500 -30 1",
        "move TestForm.CmdGo 15.5 20 0",
        "up TestForm.CmdGo 40 50 2",
        "click TestForm.ImgCard(3)",
        "type TestForm.TxtName Les  Bleus ",
        "pick TestForm.CboTeam 1",
        "call TestForm.Hide",
    };
    for (const char* line : script)
        ASSERT_EQ(run(line), ConsoleStatus::Ok) << line << ": " << err.str();
    // A click is a press and a release at the centre, followed by the click; rclick does the same
    // with button 2. A double click adds a dblclick and a second release, but no second press.
    // "down" without a button means button 1, "move" also accepts 0, and "up" takes 2 as given.
    const std::vector<std::string> expected = {
        "down 600 200 b1",    "up 600 200 b1",    "click", // click at the centre
        "down 600 200 b2",    "up 600 200 b2",    "click", // right button
        "down 600 200 b1",    "up 600 200 b1",    "click",           "dblclick",    "up 600 200 b1",
        "down 10 20 b1",      "move 2500 -30 b1", "move 15.5 20 b0", "up 40 50 b2", "card 3",
        "change Les  Bleus ", "pick 1",
    };
    EXPECT_EQ(probe.log, expected);
    // The echo label shows the typed text with its double and trailing blanks intact.
    EXPECT_EQ(ask("get TestForm.LblEcho.Caption"), "TestForm.LblEcho.Caption=Les  Bleus ");
    // Text follows the picked index, and index 1 is the second item.
    EXPECT_EQ(ask("get TestForm.CboTeam.Text"), "TestForm.CboTeam.Text=Montréal");
    EXPECT_EQ(ask("get TestForm.CmdGo.Visible"), "TestForm.CmdGo.Visible=False");
    // close unloads the window, so Loaded then reads False rather than the address being refused.
    EXPECT_EQ(run("close TestForm"), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(ask("get TestForm.Loaded"), "TestForm.Loaded=False");
}

// Time passes only through "wait"; the timer ticks at 100 and 200 ms within the first 250 ms.
TEST_F(ConsoleTest, WaitRunsTheTimersAndSoundsTellsTheirCues) {
    open();
    ASSERT_EQ(run("call TestForm.Beep"), ConsoleStatus::Ok) << err.str();
    ASSERT_EQ(run("wait 250"), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(out.str(), ""); // wait prints nothing
    // The console's clock advances by exactly the amount waited.
    EXPECT_EQ(session.clock.now(), 250);
    // One name per tick, in order. Reading the list empties it, so the next "sounds" prints
    // nothing.
    EXPECT_EQ(ask("sounds"), "sounds=VskBS.wav VskBS.wav");
    EXPECT_EQ(ask("sounds"), "sounds=");
    // The clock goes from 250 to 300 ms and passes the third tick.
    ASSERT_EQ(run("wait 50"), ConsoleStatus::Ok);
    EXPECT_EQ(ask("sounds"), "sounds=VskBS.wav");
}

// Each bad line is refused with its reason, prints nothing and changes nothing:
// not the state, not the clock, and no handler runs.
TEST(ConsoleRefusals, BadLinesChangeNothing) {
    struct Case {
        const char* line;
        const char* message; // the start of what follows "error: line 1: "
    };
    const Case cases[] = {
        {"jump TestForm.CmdGo", "unknown command: \"jump\""},
        {"click Nowhere.CmdGo", "unknown window: \"Nowhere\""},
        {"click HockeyRDForm.CmdGo", "window HockeyRDForm is not loaded"},
        {"click TestForm.CmdNone", "TestForm has no control \"CmdNone\""},
        {"click TestForm.ImgCard(9)", "TestForm has no control \"ImgCard(9)\""},
        {"click TestForm.TimerBeep", "TestForm.TimerBeep is a timer, not a control"},
        {"click TestForm", "not a control address: \"TestForm\""},
        {"click TestForm.LblHidden", "cannot click TestForm.LblHidden: the control is hidden"},
        {"click TestForm.CmdOff", "cannot click TestForm.CmdOff: the control is disabled"},
        {"dblclick TestForm.CmdOff", "cannot double-click TestForm.CmdOff: the control is disabled"},
        {"click", "wrong number of arguments (click W.C)"},
        {"click TestForm.CmdGo now", "wrong number of arguments (click W.C)"},
        {"down TestForm.CmdGo 10", "wrong number of arguments (down W.C X Y [B])"},
        {"down TestForm.CmdGo 10 2O", "malformed number for Y: \"2O\""},
        {"down TestForm.CmdGo 10 20 3", "B 3 is out of range 1..2"},
        {"up TestForm.CmdGo 10 20 0", "B 0 is out of range 1..2"},
        {"wait", "wrong number of arguments (wait MS)"},
        {"wait 1e3", "malformed number for MS: \"1e3\""},
        {"wait -5", "MS -5 is out of range"},
        {"wait 99999999999999999999999", "malformed number for MS"},
        {"type TestForm.CmdGo Allez", "TestForm.CmdGo (Button) is not a text box"},
        {"type TestForm.TxtName", "wrong number of arguments (type W.C TEXT)"},
        {"pick TestForm.CboTeam 3", "TestForm.CboTeam has 3 items, no item 3"},
        {"pick TestForm.CboTeam one", "malformed number for N: \"one\""},
        {"pick TestForm.TxtName 0", "TestForm.TxtName (TextBox) is not a combo or list box"},
        {"get TestForm.CmdGo.Colour", "unknown property: \"Colour\""},
        {"get TestForm.TimerBeep.Caption", "unknown timer property: \"Caption\""},
        {"get TestForm.Picture", "unknown window property: \"Picture\""},
        {"get TestForm.CmdGo.Caption.Size", "not a property address"},
        {"get HockeyRDForm.Caption", "window HockeyRDForm is not loaded"},
        {"state noSuchField", "unknown field: \"noSuchField\""},
        {"state handCodes(33)", "index 33 is out of range 1..32 for handCodes"},
        {"state dealtCount extra", "wrong number of arguments (state NAME)"},
        {"set noSuchField 3", "unknown field: \"noSuchField\""},
        {"set dealtCount 145", "145 is out of range 0..144"},
        {"set dealtCount", "wrong number of arguments (set NAME VALUE)"},
        {"set deckOrder 1 2 3", "deckOrder wants 144 entries, got 3"},
        {"set periodOver maybe", "not a flag: \"maybe\""},
        {"call NewPeriod", "window HockeyRDForm is not loaded"},
        {"call TestForm.NoSuchThing", "TestForm has no public procedure \"NoSuchThing\""},
        {"close Nowhere", "unknown window: \"Nowhere\""},
        {"find Nowhere Allez", "unknown window: \"Nowhere\""},
        {"sounds now", "wrong number of arguments (sounds)"},
        {"autoplay", "wrong number of arguments (autoplay N [POLICY])"},
        {"autoplay 2 slow", "no policy \"slow\" (random, first, mates, discard, newcards, keys, impatient, mixed)"},
        {"autoplay 2 keys more", "wrong number of arguments (autoplay N [POLICY])"},
        {"autoplay two", "malformed number for N: \"two\""},
        {"autoplay 0", "N 0 is out of range 1..2147483647"},
    };
    // Every case runs in a fresh session with its own probe, so a change made by one case can
    // neither hide nor cause a change in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Probe probe;
        ConsoleSession session;
        session.platform.registerWindow("TestForm", [&probe](Platform& p) { return makeTestForm(p, probe); });
        session.platform.load("TestForm").show();
        // Every state field as the console reads it.
        const auto fields = [&] {
            std::map<std::string, std::string> all;
            for (const auto& name : stateFieldNames())
                all[name] = *readStateField(session.game.state(), name);
            return all;
        };
        const auto fieldsBefore = fields();
        std::ostringstream out, err;
        // BadLine is the status for a refused line, as distinct from Ok and GameFailed.
        EXPECT_EQ(session.console.runLine(c.line, 1, out, err), ConsoleStatus::BadLine);
        EXPECT_EQ(out.str(), "");
        const std::string expectedStart = std::string("error: line 1: ") + c.message;
        // Only the start of the message is compared, since some messages go on past it, such as
        // the list of policies or the text for an oversized number.
        EXPECT_EQ(err.str().substr(0, expectedStart.size()), expectedStart) << err.str();
        EXPECT_EQ(err.str().back(), '\n');
        // No handler ran, not even for gestures aimed at hidden or disabled controls.
        EXPECT_EQ(probe.log, std::vector<std::string>{});
        EXPECT_EQ(fields(), fieldsBefore);
        // The clock stays at zero, so a refused "wait" advances no time.
        EXPECT_EQ(session.clock.now(), 0);
    }
}

TEST_F(ConsoleTest, StartingTwiceIsRefused) {
    EXPECT_EQ(run("start"), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(run("start"), ConsoleStatus::BadLine);
    EXPECT_EQ(err.str(), "error: line 2: the program has already started\n");
}

// runScript numbers its own lines from 1 and returns 3 when the game fails; the fourth line is
// never run.
TEST_F(ConsoleTest, AThrowingTickEndsTheRunAsAGameFailure) {
    open();
    std::istringstream script("call TestForm.Arm\n"
                              "wait 49\n"
                              "wait 10\n"
                              "get TestForm.Visible\n");
    std::ostringstream scriptOut, scriptErr;
    EXPECT_EQ(session.console.runScript(script, scriptOut, scriptErr), 3);
    EXPECT_EQ(scriptErr.str(), "error: line 3: the game failed: le chronomètre a sauté\n");
    EXPECT_EQ(scriptOut.str(), ""); // the line after the failure never ran
}

// A handler's exception does not escape runLine; it becomes a GameFailed status carrying the
// exception's message.
TEST_F(ConsoleTest, AThrowingClickHandlerIsAGameFailure) {
    open();
    EXPECT_EQ(run("click TestForm.CmdBoom"), ConsoleStatus::GameFailed);
    EXPECT_EQ(err.str(), "error: line 1: the game failed: le bouton a sauté\n");
}

TEST_F(ConsoleTest, ScriptsSkipCommentsAndStopAtTheFirstBadLine) {
    open();
    std::istringstream script("# a comment\n"
                              "\n"
                              "   \t\n"
                              "  get TestForm.Caption\r\n"
                              "  # an indented comment\n"
                              "get TestForm.Nothing\n"
                              "get TestForm.Caption\n");
    std::ostringstream scriptOut, scriptErr;
    // 2 marks a script stopped by a refused line. The last line never runs, so only one answer is
    // printed.
    EXPECT_EQ(session.console.runScript(script, scriptOut, scriptErr), 2);
    EXPECT_EQ(scriptOut.str(), "TestForm.Caption=Essai\n");
    // rfind at position 0 only looks for a match at the start, which makes this a starts-with
    // check.
    EXPECT_EQ(scriptErr.str().rfind("error: line 6: unknown window property: \"Nothing\"", 0), 0u)
        << scriptErr.str();
}

// With keep-going a bad line is reported and skipped, the lines after it run on
// the game as the bad line left it (untouched), and the script still ends with 2.
// A game failure ends the script at once with 3, keep-going or not, whatever was
// refused before it.
TEST(ConsoleKeepGoing, RunsOnPastBadLinesButNotPastAGameFailure) {
    const std::string badLinesBetween = "get TestForm.Caption\n"
                                        "click TestForm.CmdOff\n"
                                        "type TestForm.TxtName Bleus\n"
                                        "wait soon\n"
                                        "get TestForm.LblEcho.Caption\n";
    const std::string failureAfterABadLine = "get TestForm.CmdNone.Caption\n"
                                             "call TestForm.Arm\n"
                                             "wait 60\n"
                                             "get TestForm.Caption\n";
    struct Case {
        const char* what;
        bool keepGoing;
        std::string script;
        int exitCode;
        std::string printed;
        std::string errors;
        int linesRun;
    };
    // The clean script counts its comment line too, which is why linesRun is 2.
    const Case cases[] = {
        {"keep going past two bad lines", true, badLinesBetween, 2,
         "TestForm.Caption=Essai\nTestForm.LblEcho.Caption=Bleus\n",
         "error: line 2: cannot click TestForm.CmdOff: the control is disabled\n"
         "error: line 4: malformed number for MS: \"soon\"\n",
         5},
        {"without it the first bad line ends the run", false, badLinesBetween, 2, "TestForm.Caption=Essai\n",
         "error: line 2: cannot click TestForm.CmdOff: the control is disabled\n", 2},
        {"a game failure still ends the run, with 3", true, failureAfterABadLine, 3, "",
         "error: line 1: TestForm has no control or timer \"CmdNone\"\n"
         "error: line 3: the game failed: le chronomètre a sauté\n",
         3},
        {"a clean script ends with 0", true, "get TestForm.Caption\n# done\n", 0, "TestForm.Caption=Essai\n",
         "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Probe probe;
        ConsoleSession session;
        session.platform.registerWindow("TestForm", [&probe](Platform& p) { return makeTestForm(p, probe); });
        session.platform.load("TestForm").show();
        // Keep-going is a setting of the console rather than of one script, so it is set before
        // runScript.
        session.console.setKeepGoing(c.keepGoing);
        std::istringstream script(c.script);
        std::ostringstream out, err;
        std::vector<int> linesSeen;
        // The callback receives each line's number as the script reaches it, comment lines
        // included, so the numbers show exactly how far a run got.
        EXPECT_EQ(session.console.runScript(script, out, err, [&](int n) { linesSeen.push_back(n); }),
                  c.exitCode);
        EXPECT_EQ(out.str(), c.printed);
        EXPECT_EQ(err.str(), c.errors);
        std::vector<int> expectedLines;
        for (int n = 1; n <= c.linesRun; ++n)
            expectedLines.push_back(n);
        EXPECT_EQ(linesSeen, expectedLines);
    }
}

// Where the bytes are valid UTF-8, escaping works on code points: the two-byte U+0085 becomes a
// single \x85. Bytes that are not valid UTF-8 are escaped one at a time. Printable non-ASCII
// characters such as é, U+00A0 and an emoji pass through, and a backslash is left as it is.
TEST(ConsoleEscapes, ControlCharactersAndBrokenUtf8BecomeHex) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"Période ENTRACTE", "Période ENTRACTE"},
        {"a\nb\rc", "a\\x0Ab\\x0Dc"},
        {std::string("nul\0!", 5), "nul\\x00!"},
        {"del\x7F", "del\\x7F"},
        {"c1\xC2\x85!", "c1\\x85!"},        // U+0085, a C1 control
        {"nbsp\xC2\xA0!", "nbsp\xC2\xA0!"}, // U+00A0 is printable
        {"bad\xE9!", "bad\\xE9!"},          // Latin-1, not UTF-8
        {"cut\xE2\x82", "cut\\xE2\\x82"},   // a sequence cut short
        {"over\xC0\xAF", "over\\xC0\\xAF"}, // an overlong '/'
        {"emoji\xF0\x9F\x8F\x92", "emoji\xF0\x9F\x8F\x92"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeControls(c.text), c.printed) << c.text;
}

// An option takes its value either as the next argument or after "=". A single non-option argument
// is the script, and "-" is accepted as one.
TEST(ConsoleCommandLine, ReadsOptionsAndTheScript) {
    std::string error;
    const auto line = parseCommandLine(
        {"--seed", "42", "--fast", "--screen=1024x768", "--second-copy", "--keep-going", "s.txt"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->options.seed, 42u);
    EXPECT_TRUE(line->options.fastGame);
    EXPECT_EQ(line->options.screen.widthPixels, 1024);
    EXPECT_EQ(line->options.screen.heightPixels, 768);
    // At 1024x768 the screen has 15 twips per pixel horizontally.
    EXPECT_EQ(line->options.screen.twipsPerPixelX, 15);
    EXPECT_TRUE(line->options.anotherCopyRunning);
    EXPECT_TRUE(line->options.keepGoing);
    EXPECT_EQ(line->script, "s.txt");

    const auto plain = parseCommandLine({"-"}, &error);
    ASSERT_TRUE(plain) << error;
    // Without --seed the seed stays unset rather than holding a number, and the screen defaults to
    // 800 pixels wide.
    EXPECT_FALSE(plain->options.seed);
    EXPECT_FALSE(plain->options.fastGame);
    EXPECT_FALSE(plain->options.keepGoing);
    EXPECT_EQ(plain->options.screen.widthPixels, 800);
    EXPECT_EQ(plain->script, "-");
    EXPECT_FALSE(plain->autoplay);

    // --autoplay takes a number of matches and needs no script, so the script stays empty. The
    // policy also stays empty when none is given.
    const auto bot = parseCommandLine({"--seed", "7", "--autoplay", "20", "--trace-match=3"}, &error);
    ASSERT_TRUE(bot) << error;
    EXPECT_EQ(bot->autoplay, 20);
    EXPECT_EQ(bot->options.traceMatch, 3);
    EXPECT_EQ(bot->script, "");
    EXPECT_EQ(bot->policy, "");

    const auto mates = parseCommandLine({"--autoplay", "5", "--policy", "mates"}, &error);
    ASSERT_TRUE(mates) << error;
    EXPECT_EQ(mates->policy, "mates");
}

TEST(ConsoleCommandLine, RefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--speed"}, "unknown option \"--speed\""},
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", "-3"}, "--seed wants a whole number"},
        {{"--seed=12abc"}, "--seed wants a whole number"},
        {{"--screen", "1024"}, "--screen wants a size"},
        {{"--screen", "0x600"}, "--screen wants a size"},
        {{"--screen=800x"}, "--screen wants a size"},
        {{"--fast=yes"}, "--fast takes no value"},
        {{"--keep-going=1"}, "--keep-going takes no value"},
        {{"a.txt", "b.txt"}, "more than one script"},
        {{"--autoplay"}, "--autoplay needs a number of matches"},
        {{"--autoplay", "0"}, "--autoplay wants a whole number of matches from 1"},
        {{"--autoplay=many"}, "--autoplay wants a whole number of matches from 1"},
        {{"--autoplay", "3", "a.txt"}, "--autoplay takes no script"},
        {{"--trace-match", "0"}, "--trace-match wants a whole match number from 1"},
        {{"--autoplay", "3", "--policy"}, "--policy needs a policy's name"},
        {{"--autoplay", "3", "--policy=lazy"}, "--policy: no policy \"lazy\" (random, first, mates, discard"},
        {{"--policy", "keys", "s.txt"}, "--policy goes with --autoplay"},
    };
    for (const auto& c : cases) {
        std::string error;
        // A refused command line gives an empty result and fills in the error; only the start of
        // that error is compared.
        EXPECT_FALSE(parseCommandLine(c.args, &error)) << c.message;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(ConsoleSessionSetup, AppliesTheOptions) {
    ConsoleOptions options;
    options.seed = 5;
    options.screen.widthPixels = 1024;
    options.screen.heightPixels = 768;
    options.anotherCopyRunning = true;
    options.keepGoing = true;
    ConsoleSession session(options);
    EXPECT_EQ(session.random.seedValue(), 5u);
    EXPECT_TRUE(session.platform.anotherCopyRunning);
    EXPECT_TRUE(session.console.keepsGoing());
    // 1024 pixels at 15 twips per pixel give 15360 twips.
    EXPECT_EQ(session.platform.screen().widthTwips(), 15360);
    // A fresh generator seeded with 5 must give the same first draw, so building the session must
    // draw nothing from its generator.
    Random same(5);
    EXPECT_EQ(session.random.Int(1000000), same.Int(1000000));

    ConsoleOptions fast;
    fast.fastGame = true;
    ConsoleSession quick(fast);
    // fastGame reaches the game's program state, and keep-going stays off unless it is asked for.
    EXPECT_TRUE(quick.game.state().program.fastGame);
    EXPECT_FALSE(quick.console.keepsGoing());
}

} // namespace
