// A player's inputs written by the recorder come back through the console's
// reader exactly: the same control, the same twips, the same text byte for
// byte. A small window of its own shows what each handler received on the
// recording side and on the replaying one.

#include "console/console.h"
#include "console/escape.h"
#include "console/recorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace rondor;

namespace {

// A window whose handlers write down what reached them.
void registerBench(Platform& p, std::vector<std::string>& log) {
    // The factory runs when the window is loaded. Every handler pushes onto log by reference, so
    // log must outlive the window.
    p.registerWindow("Banc", [&log](Platform& pl) {
        auto w = std::make_unique<Window>(pl, "Banc");
        w->move(0, 0, 6000, 4000);
        Control& name = w->add(ControlKind::TextBox, "TxtNom");
        name.move(100, 100, 2000, 300);
        // The text is logged quoted, so texts holding newlines or NULs still fit in one log entry
        // and compare exactly.
        name.onChange = [&log, c = &name](int) { log.push_back("text " + quoteText(c->text())); };
        Control& list = w->add(ControlKind::ComboBox, "CboListe");
        list.move(100, 600, 2000, 300);
        list.addItem("un").addItem("deux").addItem("trois");
        list.onClick = [&log, c = &list](int) { log.push_back("pick " + std::to_string(c->listIndex())); };
        w->addArray(ControlKind::Picture, "ImgCarte", 1, 3);
        for (Control* c : w->array("ImgCarte")) {
            // The three cards stand 600 twips apart: card 1 at 100, card 2 at 700, card 3 at 1300.
            c->move(100 + (c->index() - 1) * 600, 1500, 500, 800);
            c->onMouseDown = [&log](int i, const MouseArgs& a) {
                // Coordinates are written with twipsWord, so a fractional twip that changed on
                // replay would show as a mismatch.
                log.push_back("down " + std::to_string(i) + " " + twipsWord(a.x) + "," + twipsWord(a.y) + " b" +
                              std::to_string(a.button) + " s" + std::to_string(a.shift));
            };
            c->onClick = [&log](int i) { log.push_back("click " + std::to_string(i)); };
            c->onDblClick = [&log](int i) { log.push_back("dbl " + std::to_string(i)); };
        }
        w->onMouseMove = [&log](const MouseArgs& a) {
            log.push_back("move " + twipsWord(a.x) + "," + twipsWord(a.y) + " b" + std::to_string(a.button));
        };
        w->onQueryUnload = [&log](bool&) { log.push_back("close"); };
        w->onKeyPress = [&log](Key k, int) { log.push_back("key " + std::to_string(static_cast<int>(k))); };
        return w;
    });
}

// One console session with the bench registered and its own log; both the recording and the
// replaying side build one of these.
struct Side {
    explicit Side(std::uint64_t seed) : session(ConsoleOptions{.seed = seed}) {
        registerBench(session.platform, log);
    }
    // The window is loaded and shown before inputs are sent to it.
    Window& bench() {
        Window& w = session.platform.load("Banc");
        w.show();
        return w;
    }
    ConsoleSession session;
    std::vector<std::string> log;
};

// Texts with edge cases: empty, spaces at both ends, accents, markup, quotes and backslashes, tabs
// and line ends, control bytes, broken byte sequences and a long run. The NUL is appended with
// std::string(1, '\0'), since a string literal would end there.
const std::string hostileTexts[] = {
    "AUTOMATE",
    "",
    "  blancs aux deux bouts  ",
    "Équipe « été » œ ÇÀ",
    "<b>gras</b> &amp; <script>x</script>",
    "\"guillemets\" et \\barre\\ et \\x41",
    "tab\tligne\nretour\r",
    std::string("\x01\x1f\x7f nul:") + std::string(1, '\0') + "fin",
    "\xff\xfe octets cassés \xc3",
    "e\xcc\x81 accent combinant",
    "\xc2\x85 C1 \xc2\x9f",
    "\xf0\x9f\x8f\x92 crosse",
    std::string(200, 'W'),
};

TEST(Recorder, EveryInputComesBackThroughTheConsoleExactly) {
    Side recording(5);
    std::ostringstream script;
    ScriptRecorder recorder(recording.session.platform, script);
    // The recorder starts with seed 5, the session's seed, and is attached before any input is
    // sent.
    recorder.begin(5);
    recording.session.platform.setInputRecorder(&recorder);
    Platform& p = recording.session.platform;
    Window& w = recording.bench();
    for (const std::string& text : hostileTexts) {
        p.typeText(w("TxtNom"), text);
        // The clock moves between inputs, so the script must carry the waits for the replaying
        // clock to reach the same time.
        recording.session.clock.advance(17);
    }
    p.pickItem(w("CboListe"), 2);
    // Fractional and nearly whole twips check that coordinates survive the round trip digit for
    // digit.
    p.pointerDown(w, 712.5, 1600.0000000000002, 1, 1); // twips from pixels are seldom whole
    recording.session.clock.advance(3);
    p.pointerMove(w, 5999.25, 3999.5, 0, 0);
    p.pointerUp(w, 712.5, 1600.0000000000002, 1, 1);
    p.pointerDoubleClick(w, 1350, 1700, 1, 0);
    p.pointerUp(w, 1350, 1700, 1, 0);
    p.click(w("ImgCarte", 3), 2);
    p.mouseDown(w("ImgCarte", 1), 10.125, 20, 1);
    p.focus(w("CboListe"));
    for (Key k : {Key::Return, Key::Escape, Key::Space, Key::Digit3, Key::J, Key::Backspace})
        p.keyPress(w, k);
    recording.session.clock.advance(1234);
    p.closeBox(w);
    recorder.finish();

    // The replaying side starts from a different seed; the script's seed line has to replace it,
    // as checked below.
    Side replaying(999); // the script's own seed replaces it
    // The bench is loaded and shown before the script runs, so its inputs find the same controls.
    replaying.bench();
    std::istringstream in(script.str());
    std::ostringstream out, err;
    // Zero means the script ran cleanly; on failure the errors and the whole script are printed.
    EXPECT_EQ(replaying.session.console.runScript(in, out, err), 0) << err.str() << "\n" << script.str();
    EXPECT_EQ(replaying.log, recording.log) << script.str();
    EXPECT_EQ(replaying.session.clock.now(), recording.session.clock.now());
    EXPECT_EQ(replaying.session.platform.random().seedValue(), 5u);
    EXPECT_EQ(recording.log.front(), "text " + quoteText(hostileTexts[0]));
    // The thirteen texts each log once, and the other inputs add fifteen entries.
    EXPECT_EQ(recording.log.size(), std::size(hostileTexts) + 15) << "an input was not recorded";
}

TEST(Recorder, InputTheGameGivesItselfIsNotRecorded) {
    Side recording(5);
    std::ostringstream script;
    ScriptRecorder recorder(recording.session.platform, script);
    recording.session.platform.setInputRecorder(&recorder);
    Platform& p = recording.session.platform;
    Window& w = recording.bench();
    // A handler that clicks another control, as the program's close box
    // pauses a match by clicking its strip.
    w("ImgCarte", 1).onClick = [&](int) { p.click(w("ImgCarte", 2)); };
    p.click(w("ImgCarte", 1));
    // The close is given by the program; its callback clicks card 3 and reports whether that click
    // was delivered.
    p.programClose([&] { return p.click(w("ImgCarte", 3)) == InputResult::Delivered; });
    // Only the player's click and the leave line appear; neither the nested click on card 2 nor
    // the click on card 3 is written.
    EXPECT_EQ(script.str(), "click Banc.ImgCarte(1)\nleave\n");
}

TEST(QuotedText, RoundTripsAndRefusesWhatItNeverWrites) {
    for (const std::string& text : hostileTexts) {
        const std::string word = quoteText(text);
        // A quoted word never holds a line break, tab or carriage return, so each recorded input
        // stays on one line.
        EXPECT_EQ(word.find_first_of("\n\r\t"), std::string::npos) << word;
        std::string back = "unchanged";
        ASSERT_TRUE(unquoteText(word, back)) << word;
        EXPECT_EQ(back, text) << word;
    }
    // Words that quoteText never produces must be refused, and the output must be left as it was.
    for (const char* bad : {"", "abc", "\"abc", "abc\"", "\"a\"b\"", "\"\\q\"", "\"\\x4\"", "\"\\x4g\"", "\"\\\""}) {
        std::string out = "unchanged";
        EXPECT_FALSE(unquoteText(bad, out)) << bad;
        EXPECT_EQ(out, "unchanged");
    }
}

TEST(RecordedRun, TheWindowsReplayReadsTheHeaderAndTheStepsTimes) {
    std::istringstream in(std::string(recordingMark) +
                          "\n# a comment\nseed 42\nscreen 1024x768 1920x1080\ncuelength VskDscrd.wav 400\n"
                          "start\nwait 1500\nclick Form1.Option1Agree\nwait 20\nwait 5\n"
                          "pdown Form1 1.5 2 1 0\nstate dealtCount\nget Form1.Visible\nwait 7\n");
    std::string why;
    const auto run = readRecordedRun(in, &why);
    ASSERT_TRUE(run) << why;
    EXPECT_EQ(run->seed, 42u);
    EXPECT_EQ(run->screen.widthPixels, 1024);
    EXPECT_EQ(run->screen.displayHeight(), 1080);
    ASSERT_EQ(run->cueLengths.size(), 1u);
    EXPECT_EQ(run->cueLengths[0].second, 400);
    ASSERT_EQ(run->steps.size(), 3u) << "checks are the console's, not the window's";
    EXPECT_EQ(run->steps[0].at, 0);
    EXPECT_EQ(run->steps[1].at, 1500);
    EXPECT_EQ(run->steps[2].at, 1525);
    EXPECT_EQ(run->steps[2].line, "pdown Form1 1.5 2 1 0");

    // Each malformed recording is refused, and a reason is always given.
    for (const char* bad : {"start\n", "# rondor record\nstart\n", "# rondor record\nseed x\n",
                            "# rondor record\nseed 1\ncuelength Nothing.wav 3\n"}) {
        std::istringstream badIn(bad);
        EXPECT_FALSE(readRecordedRun(badIn, &why)) << bad;
        EXPECT_FALSE(why.empty());
    }
}

TEST(ConsoleSetUp, SeedAndScreenLinesDoWhatTheOptionsDo) {
    const std::string script = "start\nget Form1.Left\nenter\nwait 30000\nstate deckOrder\nstate homeTeamName\n";
    // Runs a script on a fresh session and returns what it printed, failing the test on a non-zero
    // exit.
    const auto run = [](const ConsoleOptions& options, const std::string& text) {
        ConsoleSession s(options);
        std::istringstream in(text);
        std::ostringstream out, err;
        EXPECT_EQ(s.console.runScript(in, out, err), 0) << err.str();
        return out.str();
    };
    ConsoleOptions byOption;
    byOption.seed = 77;
    byOption.screen.widthPixels = 1024;
    byOption.screen.heightPixels = 768;
    // A seed and screen given as script lines override the options' seed 3 and must print just
    // what the same values print when given as options.
    EXPECT_EQ(run({.seed = 3}, "seed 77\nscreen 1024x768\n" + script), run(byOption, script));

    ConsoleSession s(ConsoleOptions{.seed = 1});
    std::istringstream in("start\nseed 4\n");
    std::ostringstream out, err;
    // A seed after start is refused with exit code 2 and an error mentioning the order.
    EXPECT_EQ(s.console.runScript(in, out, err), 2);
    EXPECT_NE(err.str().find("before start"), std::string::npos) << err.str();
}

} // namespace
