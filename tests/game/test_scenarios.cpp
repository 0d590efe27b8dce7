// Whole flows through the built driver, as a person at the console runs them:
// a script in, its printed lines and exit code out. Scenario files in
// tests/scenarios (see the README there) run here too.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Result of one driver process: its exit code, its standard output split into lines, and its
// standard error kept whole so that cases can compare it exactly or by its prefix.
struct DriverRun {
    // Stays -1 when popen fails or when the child did not exit normally, because WIFEXITED is
    // false then; a case expecting 0 or 2 fails on it either way.
    int exitCode = -1;
    std::vector<std::string> lines; // standard output
    std::string errors;             // standard error
};

// Wraps s in single quotes for the shell, which expands nothing inside them; each single quote in
// s becomes '\'' (close the quote, an escaped quote, reopen it). Example: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    // Every other character, blanks and newlines included, is copied as it is.
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Gives a fresh temporary path on each call, built from the process id and a per-process counter,
// so that separate test processes and successive calls do not share a file. Example: the second
// call in process 1234 with "in" gives rondor-scenario-1234-2.in. No file is created here.
fs::path scratchFile(const char* what) {
    // Shared by every caller in this process; it only grows, so a name is never handed out twice.
    static int counter = 0;
    return fs::temp_directory_path() /
           ("rondor-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "." + what);
}

// Reads the file back byte for byte; binary mode keeps the driver's standard error exactly as
// written, with no newline translation.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the driver with these arguments (already quoted for the shell) and this
// standard input.
DriverRun runCli(const std::string& arguments, const std::string& input = "") {
    // Standard input is given through a file redirect, because popen in "r" mode only hands back
    // the child's output.
    const fs::path inputFile = scratchFile("in");
    // Standard error goes to its own file so that it never mixes with the standard output read
    // from the pipe.
    const fs::path errorFile = scratchFile("err");
    // The temporary stream is flushed and closed at the end of this statement, before the command
    // runs, so the driver sees the whole input.
    std::ofstream(inputFile, std::ios::binary) << input;
    // The arguments are pasted in unquoted, so callers must quote any path in them themselves;
    // runDriver and the scenario test do this with shellQuoted.
    const std::string command = shellQuoted(RONDOR_CLI) + " " + arguments + " < " +
                                shellQuoted(inputFile.string()) + " 2> " + shellQuoted(errorFile.string());
    DriverRun run;
    // If popen fails, run keeps exit code -1 and empty output, and the scratch files are still
    // removed below.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::string out;
        char buffer[4096];
        // Drains the pipe until fread returns 0, so all output is collected before pclose; the
        // child never blocks on a full pipe while this side waits.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        // pclose waits for the child to end and returns its wait status, which is then decoded.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // getline drops each newline, so a final newline adds no empty line, while a last line
        // without one still counts. A carriage return would stay in the line.
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            run.lines.push_back(line);
        // Read only after pclose, when the child has finished writing its standard error.
        run.errors = readAll(errorFile);
    }
    // Both scratch files are removed whether or not the run started.
    fs::remove(inputFile);
    fs::remove(errorFile);
    return run;
}

// Runs the driver with `options` on `script`, given as a file.
DriverRun runDriver(const std::string& options, const std::string& script) {
    // The script becomes the last argument, after the options, and standard input stays empty.
    const fs::path scriptFile = scratchFile("scn");
    std::ofstream(scriptFile, std::ios::binary) << script;
    DriverRun run = runCli(options + " " + shellQuoted(scriptFile.string()));
    fs::remove(scriptFile);
    return run;
}

using Lines = std::vector<std::string>;

// Each case starts a new driver process, so no game state carries from one case into the next.
TEST(Scenarios, ScriptsPrintTheirAnswers) {
    struct Case {
        const char* what;
        const char* options;
        std::string script;
        Lines expected;
    };
    // A started rink dealt from a deck in the order of the kinds, so every hand is known.
    const std::string sortedDeal =
        "start\nenter\nset lightRunShownAtOnce True\nwait 30000\n"
        "set deckOrder 1 1 1 1 2 2 2 3 3 3 3 3 3 3 3 3 3 3 3 4 4 4 4 4 5 5 5 6 6 6 7 7 7 7 7 7 7 7 7 7 7 7 "
        "7 7 7 7 7 7 "
        "8 8 9 9 9 10 10 10 10 10 10 10 10 11 11 12 12 12 12 13 13 13 14 14 14 14 14 14 15 15 15 16 16 16 "
        "17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 18 19 20 21 22 23 24 25 26 26 27 27 27 27 27 27 27 "
        "27 27 27 28 28 29 29 29 29 29 29 29 30 30 30 30 30 30 30 31 31 32 32 33 33 33 33 33 33 33\n"
        "call DealPeriod\nwait 6000\n";
    // In these cases start, enter, wait, set, click, dblclick and call print nothing; only get,
    // state, windows, find and sounds add a line each, which is why each expected list has exactly
    // one entry per such command, in script order.
    const Case cases[] = {
        {"looking loads nothing",
         "",
         "get HockeyRDForm.Loaded\nwindows\n",
         {"HockeyRDForm.Loaded=False", "windows="}},
        {"the rink comes up after the countdown; on the player's turn the computer's pacing is off",
         "--seed 4",
         "start\nenter\nwindows\nwait 30000\nwindows\nget HockeyRDForm.Visible\nstate turnSide\n"
         "get HockeyRDForm.TimerCompSlow.Enabled\n",
         {"windows=MenuPage2", "windows=HockeyRDForm", "HockeyRDForm.Visible=True", "turnSide=PlyrTurn",
          "HockeyRDForm.TimerCompSlow.Enabled=False"}},
        {"a larger screen gives a larger maximised rink",
         "--screen 1024x768",
         "start\nenter\nwait 8000\nget HockeyRDForm.Width\nget HockeyRDForm.Height\n",
         {"HockeyRDForm.Width=15360", "HockeyRDForm.Height=11520"}},
        {"wait prints nothing; sounds tells what played since it was last asked",
         "",
         "start\nenter\nsounds\nsounds\nwait 2000\n",
         {"sounds=VskFrmz.wav VskEndT1.wav VskPRD.wav", "sounds="}},
        {"fields written and read back",
         "",
         "set dealtCount 12\nstate dealtCount\nset handNumbers(8) 37\nstate handNumbers(8)\n",
         {"dealtCount=12", "handNumbers(8)=37"}},
        {"a text value keeps its blanks after the one separating blank",
         "",
         "set homeTeamName  LES  ROUGES \nstate homeTeamName\n",
         {"homeTeamName= LES  ROUGES "}},
        {"control characters print as hex",
         "",
         "set homeTeamName a\tb\x01\nstate homeTeamName\n",
         {"homeTeamName=a\\x09b\\x01"}},
        {"the fast-game option", "--fast", "state fastGame\n", {"fastGame=True"}},
        {"comments, blank lines and CR LF endings",
         "",
         "# set up\r\n\r\n  state dealtCount\r\n",
         {"dealtCount=0"}},
        {"the first match comes up after the countdown: full clock, full deck, names by parity",
         "--seed 4",
         "start\nenter\nwait 7999\nget HockeyRDForm.Visible\nwait 1\nget HockeyRDForm.Visible\n"
         "get HockeyRDForm.LblTime.Caption\nget HockeyRDForm.lblRemain.Caption\nstate periodParity\n"
         "get HockeyRDForm.LblYou.Caption\nget HockeyRDForm.LblYou.Left\nget HockeyRDForm.LblUScr.Caption\n"
         "get HockeyRDForm.LblCom.Left\nget HockeyRDForm.LblBoardTtl.Caption\n",
         {"HockeyRDForm.Visible=False", "HockeyRDForm.Visible=True", "HockeyRDForm.LblTime.Caption=20 : 00",
          "HockeyRDForm.lblRemain.Caption=144", "periodParity=ODD", "HockeyRDForm.LblYou.Caption=JOUEUR VOX ",
          "HockeyRDForm.LblYou.Left=40", "HockeyRDForm.LblUScr.Caption=0", "HockeyRDForm.LblCom.Left=10220",
          "HockeyRDForm.LblBoardTtl.Caption=  DOMICILE     VISITEUR"}},
        {"EndPeriod ends the match; the next status tick opens the intermission with the names",
         "--seed 3",
         "start\nenter\nwait 8000\ncall EndPeriod\nget HockeyRDForm.LblPeriodOver.Caption\n"
         "get HockeyRDForm.LblTime.Caption\nget FrmPeriod.Visible\nwait 4000\nget FrmPeriod.Visible\n"
         "get FrmPeriod.LblPlyrWins.Caption\nget FrmPeriod.LblCompWins.Caption\n",
         {"HockeyRDForm.LblPeriodOver.Caption=PARTIE TERMINÉE", "HockeyRDForm.LblTime.Caption=00 : 00",
          "FrmPeriod.Visible=False", "FrmPeriod.Visible=True", "FrmPeriod.LblPlyrWins.Caption=JOUEUR VOX ",
          "FrmPeriod.LblCompWins.Caption=Essoreurs"}},
        {"the second match of a run skips the countdown",
         "--seed 3",
         "start\nenter\nwait 8000\ncall EndPeriod\nwait 4000\ncall StartFreshMatch\nget FormCountDown.Loaded\n"
         "get HockeyRDForm.LblPeriodOver.Caption\nwindows\n",
         {"FormCountDown.Loaded=False", "HockeyRDForm.LblPeriodOver.Caption=La Période débutera bientôt",
          "windows=HockeyRDForm"}},
        {"find tells whether each hit is shown and enabled: the deal prompt hidden until the shuffle, "
         "the new-cards label hidden and disabled before the deal",
         "--seed 3",
         "start\nenter\nwait 30000\nfind HockeyRDForm Brasser\nfind HockeyRDForm RÉPARTIR CARTES\n"
         "find HockeyRDForm  CARTES NEUVES\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
         "find HockeyRDForm RÉPARTIR CARTES\n",
         {"find=LblShuffle:shown:enabled", "find=lblPlayerDeal:hidden:enabled",
          "find=LblNewCards:hidden:disabled", "find=lblPlayerDeal:shown:enabled"}},
        // Player play and the turn hand-over, from a real shuffle and deal; the cards the
        // rows use are set by name so that they do not hang on the deal's draws.
        {"a double click on a card that is not among the options is refused; the hand stays",
         "--seed 3",
         "start\nenter\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\nclick HockeyRDForm.lblPlayerDeal\n"
         "wait 20000\nset handCodes(1) CHK\nset handNumbers(1) 13\ndblclick HockeyRDForm.imgIPyrCard(1)\n"
         "state handNumbers(1)\nget HockeyRDForm.imgIPyrCard(1).Visible\nget "
         "HockeyRDForm.FrameNextOps.Visible\n"
         "state cardsPlayedThisTurn\n",
         {"handNumbers(1)=13", "HockeyRDForm.imgIPyrCard(1).Visible=True",
          "HockeyRDForm.FrameNextOps.Visible=True", "cardsPlayedThisTurn=0"}},
        {"a fourth card in a turn is refused, even a legal one",
         "--seed 3",
         "start\nenter\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\nclick HockeyRDForm.lblPlayerDeal\n"
         "wait 20000\nset handCodes(7) FO\nset handNumbers(7) 17\nset cardsPlayedThisTurn 3\n"
         "dblclick HockeyRDForm.imgIPyrCard(7)\nstate handNumbers(7)\nstate cardsPlayedThisTurn\n"
         "get HockeyRDForm.FrameNextOps.Visible\n",
         {"handNumbers(7)=17", "cardsPlayedThisTurn=3", "HockeyRDForm.FrameNextOps.Visible=True"}},
        {"after the opening face-off and its puck drop the turn passes to the computer, which (set to pass) "
         "passes it back",
         "--seed 3",
         "start\nenter\nset computerPasses True\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\nclick "
         "HockeyRDForm.lblPlayerDeal\n"
         "wait 20000\nset handCodes(7) FO\nset handNumbers(7) 17\nstate turnSide\n"
         "dblclick HockeyRDForm.imgIPyrCard(7)\nstate lastPlaySide\ncall EndPlayerTurn\nstate turnSide\n"
         "get HockeyRDForm.LblPeriodOver.Caption\nget HockeyRDForm.TimerCompSlow.Enabled\n"
         "get HockeyRDForm.TimerPTY2.Enabled\nwait 6000\nstate turnSide\nget "
         "HockeyRDForm.TimerPTY2.Enabled\n",
         {"turnSide=PlyrTurn", "lastPlaySide=PlyrTurn", "turnSide=CompTurn",
          "HockeyRDForm.LblPeriodOver.Caption=JOUÉZ, Essoreurs", "HockeyRDForm.TimerCompSlow.Enabled=False",
          "HockeyRDForm.TimerPTY2.Enabled=True", "turnSide=PlyrTurn",
          "HockeyRDForm.TimerPTY2.Enabled=False"}},
        {"the played card's cue, and the referee's remark on the computer's first card",
         "--seed 3",
         "start\nenter\nset lightRunShownAtOnce True\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
         "click HockeyRDForm.lblPlayerDeal\n"
         "wait 20000\nset handCodes(7) FO\nset handNumbers(7) 17\ndblclick HockeyRDForm.imgIPyrCard(7)\n"
         "state soundCueName\nset turnSide CompTurn\nset lastPlaySide CompTurn\nset playedCardSide CompTurn\n"
         "set cardsPlayedThisTurn 1\nset playVariant 2\nset playedCardNumber 13\nset playedCardCode CHK\n"
         "call ResolvePlayedCard\nget HockeyRDForm.ImgREFLR.ToolTipText\nstate soundCueName\n",
         {"soundCueName=VskFO2Crwd.wav", "HockeyRDForm.ImgREFLR.ToolTipText=Suivez la Rondelle",
          "soundCueName=VskCHKCrowdBoo.wav"}},
        // The shuffle and the deal. The decks are set by name: the cards in slot order (a deck the
        // players accept) and the same reversed (the period card among the first 47, no face-off
        // among the first 32), so that the rows do not hang on the shuffle's draws.
        {"a deck the players refuse is never dealt, and the next pass of the parade shuffles it again",
         "--seed 1",
         "start\nenter\nwait 30000\nset shuffleState DoneIt\n"
         "set deckOrder 33 33 33 33 33 33 33 32 32 31 31 30 30 30 30 30 30 30 29 29 29 29 29 29 29 28 28 27 "
         "27 27 27 27 "
         "27 27 27 27 27 26 26 25 24 23 22 21 20 19 18 17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 16 16 "
         "16 15 15 15 14 14 14 14 14 14 13 13 13 12 12 12 12 11 11 10 10 10 10 10 10 10 10 9 9 9 8 8 7 7 7 "
         "7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 6 6 6 5 5 5 4 4 4 4 4 3 3 3 3 3 3 3 3 3 3 3 3 2 2 2 1 1 1 1\n"
         "call DealPeriod\nstate dealtCount\nwait 5000\nget HockeyRDForm.LblPeriodOver.Caption\n"
         "get HockeyRDForm.lblPlayerDeal.Visible\nstate dealtCount\n",
         {"dealtCount=0", "HockeyRDForm.LblPeriodOver.Caption=Les Joueurs sont sur la Patinoire",
          "HockeyRDForm.lblPlayerDeal.Visible=True", "dealtCount=0"}},
        {"after the deal 112 cards remain, on the deck counter and in its tooltip",
         "--seed 1",
         sortedDeal +
         "state dealtCount\nget HockeyRDForm.lblRemain.Caption\nget HockeyRDForm.imgPack.ToolTipText\n",
         {"dealtCount=32", "HockeyRDForm.lblRemain.Caption=112",
          "HockeyRDForm.imgPack.ToolTipText=Restent 112"}},
        {"a refill replaces only the flagged slots, from the top of the deck",
         "--seed 1",
         sortedDeal +
         "set turnSide PlyrTurn\nset cardsPlayedThisTurn 0\nset clockUnits 100\nset refillDue True\n"
         "set playedFlags(2) True\nset playedFlags(5) True\nclick HockeyRDForm.imgPack\nwait 3000\n"
         "state handCodes\nstate dealtCount\nget HockeyRDForm.imgPack.ToolTipText\n",
         {"handCodes=BS FO BS BS FO BRK BRK CHK CHK CHK CHK CHK CHK CHK CHK CHK CHK CHK CHK DS DS DS DS DS "
          "DNZ DNZ DNZ "
          "DOZ DOZ DOZ FO FO",
          "dealtCount=34", "HockeyRDForm.imgPack.ToolTipText=Restent 110"}},
        {"a teammate's slot takes its card at once, without a flight",
         "--seed 1",
         sortedDeal +
         "set turnSide PlyrTurn\nset cardsPlayedThisTurn 0\nset clockUnits 100\nset refillDue True\n"
         "set playedFlags(12) True\nclick HockeyRDForm.imgPack\nstate handCodes(20)\n"
         "get HockeyRDForm.imgIPyrCard(12).Picture\nget HockeyRDForm.TimerCardFlight.Enabled\nstate "
         "refillDue\n",
         {"handCodes(20)=FO", "HockeyRDForm.imgIPyrCard(12).Picture=card/en/7",
          "HockeyRDForm.TimerCardFlight.Enabled=False", "refillDue=False"}},
        {"three cards played and a refill with 142 cards dealt end the period",
         "--seed 1",
         sortedDeal +
         "set turnSide PlyrTurn\nset cardsPlayedThisTurn 0\nset clockUnits 100\nset refillDue True\n"
         "set dealtCount 142\nset playedFlags(1) True\nset playedFlags(2) True\nset playedFlags(3) True\n"
         "click HockeyRDForm.imgPack\nget HockeyRDForm.LblIceAdv.Caption\nstate periodOver\nstate "
         "dealtCount\n",
         {"HockeyRDForm.LblIceAdv.Caption=La PÉRIODE est Terminée", "periodOver=True", "dealtCount=142"}},
    };
    // Cases run in array order; a failing case does not stop the ones after it, since only EXPECT
    // checks are used.
    for (const auto& c : cases) {
        // Labels every failure below with the case's description.
        SCOPED_TRACE(c.what);
        const DriverRun run = runDriver(c.options, c.script);
        // The standard error is streamed into the message so that a nonzero exit shows its reason.
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        // Exact vector equality: a missing, extra or reordered line fails the case.
        EXPECT_EQ(run.lines, c.expected);
    }
}

// Both forms read the script from standard input: "-" names it, and an empty string leaves no
// script argument at all, giving "--seed 9 " with a trailing blank.
TEST(Scenarios, StandardInputWorksLikeAScriptFile) {
    for (const char* script : {"-", ""}) {
        SCOPED_TRACE(script);
        const DriverRun run =
            runCli(std::string("--seed 9 ") + script, "start\nenter\nwait 30000\nwindows\nstart\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.lines, Lines{"windows=HockeyRDForm"});
        // The message carries the line number within the text read from standard input, counted
        // from 1.
        EXPECT_EQ(run.errors, "error: line 5: the program has already started\n");
    }
}

// Each case checks the exit code, that standard error starts with errorStart, and the lines
// printed before the run stopped.
TEST(Scenarios, BadScriptsStopWithTheirReason) {
    struct Case {
        const char* options;
        const char* script;
        int exitCode;
        // Only a prefix, so anything the driver adds after it does not matter.
        const char* errorStart;
        Lines printedBefore;
    };
    // Script errors start "error: line N:", while option errors start "rondor-cli:" and carry no
    // line number because they come before any script is read.
    const Case cases[] = {
        {"",
         "start\nenter\nwait 30000\nwindows\nskate HockeyRDForm\nwindows\n",
         2,
         "error: line 5: unknown command: \"skate\"",
         {"windows=HockeyRDForm"}},
        {"", "start\nget Nowhere.Visible\n", 2, "error: line 2: unknown window: \"Nowhere\"", {}},
        {"", "click HockeyRDForm.CmdNothing\n", 2, "error: line 1: window HockeyRDForm is not loaded", {}},
        {"",
         "start\nenter\nwait 8000\nclick HockeyRDForm.CmdNothing\n",
         2,
         "error: line 4: HockeyRDForm has no control \"CmdNothing\"",
         {}},
        {"",
         "start\nenter\nwait 8000\nclick HockeyRDForm.TimerCompSlow\n",
         2,
         "error: line 4: HockeyRDForm.TimerCompSlow is a timer, not a control",
         {}},
        {"",
         "start\nenter\nwait 8000\nget HockeyRDForm.TimerCompSlow.Colour\n",
         2,
         "error: line 4: unknown timer property: \"Colour\"",
         {}},
        {"",
         "start\nenter\nwait 8000\nget HockeyRDForm.Colour\n",
         2,
         "error: line 4: unknown window property: \"Colour\"",
         {}},
        // Before the first deal the pack cannot be taken and the hand is not on the table.
        {"",
         "start\nenter\nwait 8000\nclick HockeyRDForm.imgPack\n",
         2,
         "error: line 4: cannot click HockeyRDForm.imgPack: the control is disabled",
         {}},
        {"",
         "start\nenter\nwait 8000\ndblclick HockeyRDForm.imgIPyrCard(3)\n",
         2,
         "error: line 4: cannot double-click HockeyRDForm.imgIPyrCard(3): the control is hidden",
         {}},
        {"", "state noSuchField\n", 2, "error: line 1: unknown field: \"noSuchField\"", {}},
        {"", "set dealtCount many\nstate dealtCount\n", 2, "error: line 1: not a whole number: \"many\"", {}},
        {"", "wait 10x\n", 2, "error: line 1: malformed number for MS: \"10x\"", {}},
        {"", "# nothing yet\nwait\n", 2, "error: line 2: wrong number of arguments (wait MS)", {}},
        {"", "start\nstart\n", 2, "error: line 2: the program has already started", {}},
        {"",
         "start\nenter\nwait 8000\ncall NoSuchProcedure\n",
         2,
         "error: line 4: HockeyRDForm has no public procedure \"NoSuchProcedure\"",
         {}},
        {"--speed 3", "windows\n", 2, "rondor-cli: unknown option \"--speed\"", {}},
        {"--screen 1024", "windows\n", 2, "rondor-cli: --screen wants a size", {}},
        {"--seed minus-one", "windows\n", 2, "rondor-cli: --seed wants a whole number", {}},
    };
    // Each case again starts a separate process, so the options of one case do not reach another.
    for (const auto& c : cases) {
        // Failures are labelled with the script text itself, since these cases have no
        // description.
        SCOPED_TRACE(c.script);
        const DriverRun run = runDriver(c.options, c.script);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // rfind with position 0 only tries a match at the start, returning 0 exactly when
        // run.errors begins with errorStart and npos otherwise.
        EXPECT_EQ(run.errors.rfind(c.errorStart, 0), 0u) << run.errors;
        // Output printed before the error must still reach standard output, in full and in order.
        EXPECT_EQ(run.lines, c.printedBefore);
    }
}

// --autoplay N runs the one line "autoplay N": N JSON lines, the same as the
// command gives from the same seed, and exit code 1 exactly when a match stuck.
TEST(Scenarios, AutoplayOptionPlaysTheMatchesOfTheCommand) {
    // The same seed on both sides, so the option form and the script-command form must play the
    // same three matches.
    const DriverRun option = runCli("--seed 2 --autoplay 3");
    const DriverRun command = runDriver("--seed 2", "autoplay 3\n");
    // ASSERT stops the test here if the count is wrong, so the comparisons below always see three
    // lines.
    ASSERT_EQ(option.lines.size(), 3u) << option.errors;
    EXPECT_EQ(option.lines, command.lines);
    bool anyStuck = false;
    // A match counts as stuck when its line contains the text "stuck":true with no blank after the
    // colon; the line is searched as text, not parsed as JSON.
    for (const auto& line : option.lines)
        anyStuck = anyStuck || line.find("\"stuck\":true") != std::string::npos;
    // Exit code 1 if any of the three lines was stuck, 0 otherwise; the command form must agree.
    EXPECT_EQ(option.exitCode, anyStuck ? 1 : 0);
    EXPECT_EQ(command.exitCode, option.exitCode);
    EXPECT_EQ(option.errors, "");
}

// With --keep-going each bad line is reported as without it and the run goes on:
// the lines after it still print, on a game the bad line did not touch, and the
// exit code is still 2.
TEST(Scenarios, KeepGoingReportsBadLinesAndRunsTheRest) {
    const DriverRun run =
        runDriver("--seed 4 --keep-going", "start\nenter\nwait 30000\nskate HockeyRDForm\nwindows\n"
                                           "click HockeyRDForm.imgPack\nstate dealtCount\n"
                                           "get FormCountDown.Caption\nget HockeyRDForm.Visible\n");
    EXPECT_EQ(run.exitCode, 2);
    // dealtCount=0 shows that the refused click on the pack dealt nothing.
    EXPECT_EQ(run.lines, (Lines{"windows=HockeyRDForm", "dealtCount=0", "HockeyRDForm.Visible=True"}));
    // One error line per bad script line, each ending in a newline, in script order.
    EXPECT_EQ(run.errors, "error: line 4: unknown command: \"skate\"\n"
                          "error: line 6: cannot click HockeyRDForm.imgPack: the control is disabled\n"
                          "error: line 8: window FormCountDown is not loaded\n");
}

// Neither run gives standard input; runCli's default feeds an empty file.
TEST(Scenarios, TheScriptArgumentIsChecked) {
    // The path does not exist, so the driver reports that it cannot read the script.
    const DriverRun missing = runCli("/nonexistent/rondor/script.scn");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.errors.rfind("rondor-cli: cannot read the script", 0), 0u) << missing.errors;
    // Neither a.scn nor b.scn exists, yet the error is about their count, so the driver checks the
    // count of script arguments before it reads any file.
    const DriverRun two = runCli("a.scn b.scn");
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_EQ(two.errors.rfind("rondor-cli: more than one script", 0), 0u) << two.errors;
}

// A scenario file: its options, its script (the file itself) and its expected lines.
struct ScenarioFile {
    // Taken from a line starting "#! "; a later such line overwrites an earlier one.
    std::string options;
    // One entry per "#> " or bare "#>" line, in file order.
    Lines expected;
};

// The script and its expectations share one file: the markers start with #, and the driver skips #
// lines as comments, as the comments case above shows.
ScenarioFile readScenario(const fs::path& path) {
    ScenarioFile s;
    // A file that cannot be opened yields no options and no expected lines.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // rfind at position 0 is a prefix test; substr(3) drops the marker and its blank. Example:
        // "#> dealtCount=0" gives "dealtCount=0".
        if (line.rfind("#! ", 0) == 0) s.options = line.substr(3);
        // A line "#> " with only the blank gives an empty expected line through this branch too; a
        // line such as "#>x" matches neither marker and is ignored.
        if (line.rfind("#> ", 0) == 0) s.expected.push_back(line.substr(3));
        // A bare "#>" stands for an expected empty output line.
        if (line == "#>") s.expected.emplace_back();
    }
    return s;
}

TEST(Scenarios, EveryScenarioFilePrintsWhatItExpects) {
    std::vector<fs::path> files;
    // Only the top level of the directory, and only files ending in .scn; the iteration order is
    // unspecified, which is fine because each file runs in its own process.
    for (const auto& entry : fs::directory_iterator(RONDOR_SCENARIO_DIR))
        if (entry.path().extension() == ".scn") files.push_back(entry.path());
    // ASSERT keeps a wrong or empty directory from making the test pass with nothing checked.
    ASSERT_FALSE(files.empty()) << "no scenario in " << RONDOR_SCENARIO_DIR;
    for (const auto& file : files) {
        // Failures name the scenario file.
        SCOPED_TRACE(file.filename().string());
        const ScenarioFile scenario = readScenario(file);
        // The scenario file itself is the script, quoted as one argument after its options.
        const DriverRun run = runCli(scenario.options + " " + shellQuoted(file.string()));
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        // The expected lines come from the file's own markers, compared in full and in order.
        EXPECT_EQ(run.lines, scenario.expected);
    }
}

} // namespace
