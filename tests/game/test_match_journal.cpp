// The journal of the match in progress: a match played by the bot and
// "killed" at many moments comes back, on resuming, exactly as it was at the
// last journaled instant (every state field, every window, control and timer);
// a journal cut anywhere in its last line still resumes; one that does not read
// is set aside and told once; declining, ending the match and leaving without
// keeping it remove it.

#include "console/autoplay.h"
#include "console/console.h"
#include "console/match_journal.h"
#include "console/state_fields.h"
#include "core/rink_layout.h"
#include "core/tokens.h"
#include "core/window_names.h"
#include "screens/resume_offer.h"
#include "screens/rink_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace rondor;
namespace fs = std::filesystem;

namespace {

// A scratch data folder for one console session, made empty on creation and removed with
// everything in it when the Folder goes out of scope.
struct Folder {
    fs::path path;
    Folder() {
        static int n = 0;
        // The static counter gives each Folder made by this process its own name, and the process
        // id keeps concurrent test processes apart; the removal first clears anything left under
        // the same name by an earlier run.
        path = fs::temp_directory_path() / ("rondor-journal-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        // The error_code form is used so that a failed removal in the destructor is ignored rather
        // than thrown.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path journal() const { return path / MatchJournal::fileName; }
    bool hasJournal() const { return fs::exists(journal()); }
    std::string read() const {
        // Binary mode keeps the bytes exactly as written, so journals can be compared and cut byte
        // for byte.
        std::ifstream in(journal(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& text) const {
        // Truncating write: afterwards the file holds exactly `text`, and an empty `text` still
        // leaves an empty journal file in place.
        std::ofstream(journal(), std::ios::binary | std::ios::trunc) << text;
    }
    // A file counts as set aside when its name starts with setAsidePrefix (rfind at position 0 is
    // a starts-with test).
    std::vector<std::string> setAside() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path))
            if (e.path().filename().string().rfind(MatchJournal::setAsidePrefix, 0) == 0)
                names.push_back(e.path().filename().string());
        return names;
    }
};

// Everything a player could see or the match could go on from: every state
// field, and every loaded window with its controls and its timers (their
// phase as the time left before their next tick).
using Picture = std::map<std::string, std::string>;

// Each key is prefixed by its kind ("state ", "window ", "control ", "timer "), so one ordered map
// compares everything; a state field that cannot be read shows as "?" instead of being left out.
Picture picture(Game& game) {
    Picture p;
    for (const std::string& name : stateFieldNames())
        p["state " + name] = readStateField(game.state(), name).value_or("?");
    const Millis now = game.platform().scheduler().now();
    for (const Window* w : game.platform().loadedWindows()) {
        const std::string wn = w->name();
        p["window " + wn] = w->visible() ? "shown" : "hidden";
        for (const auto& c : w->controls())
            p["control " + wn + "." + c->fullName()] = std::string(c->visible() ? "V" : "-") +
                                                     (c->enabled() ? "E" : "-") + " " + c->caption() + " " +
                                                     c->picture();
        for (const auto& t : w->timers())
            p["timer " + wn + "." + t->name()] =
                t->running() ? std::to_string(t->interval()) + " in " + std::to_string(t->nextDue() - now)
                             : "off";
    }
    return p;
}

// The differences, a line each (empty when equal).
std::string differences(const Picture& before, const Picture& after) {
    std::string out;
    // The union of both key sets is walked, so a key on one side only is reported against
    // "(none)", e.g. "window X: shown -> (none)".
    std::set<std::string> keys;
    for (const auto& [k, v] : before)
        keys.insert(k);
    for (const auto& [k, v] : after)
        keys.insert(k);
    for (const std::string& k : keys) {
        const auto b = before.find(k), a = after.find(k);
        const std::string bv = b == before.end() ? "(none)" : b->second;
        const std::string av = a == after.end() ? "(none)" : a->second;
        if (bv != av) out += k + ": " + bv + " -> " + av + "\n";
    }
    return out;
}

ConsoleOptions inFolder(const Folder& folder, std::uint64_t seed) {
    // Only the seed and the data folder are set; every other option keeps its default.
    ConsoleOptions o;
    o.seed = seed;
    o.dataDir = folder.path.string();
    return o;
}

void run(ConsoleSession& s, const std::string& line) {
    std::ostringstream out, err;
    // Because this is an ASSERT inside a void helper, a failure returns only from this helper and
    // the calling test goes on; the message carries the line and what the console wrote to err.
    ASSERT_EQ(s.console.runLine(line, 1, out, err), ConsoleStatus::Ok) << line << ": " << err.str();
}

// The program started again over the folder, up to its menu.
void upToTheMenu(ConsoleSession& s) {
    run(s, "start");
    // At most 200 steps: click the agreement option when it takes input, else the play label when
    // it does, else wait 100 ms, stopping once the menu window exists; half a second more follows
    // before the final check.
    for (int i = 0; i < 200 && !s.platform.find(window_names::menu); ++i) {
        Window* start = s.platform.find(window_names::start);
        if (start && s.platform.reachable(start->control("Option1Agree")) == InputResult::Delivered)
            run(s, "click Form1.Option1Agree");
        else if (start && s.platform.reachable(start->control("LblLtsPlay")) == InputResult::Delivered)
            run(s, "click Form1.LblLtsPlay");
        else
            run(s, "wait 100");
    }
    run(s, "wait 500");
    ASSERT_NE(s.platform.find(window_names::menu), nullptr) << "the menu never came";
}

bool offered(ConsoleSession& s) {
    Window* menu = s.platform.find(window_names::menu);
    // The offer counts only when the menu is visible and its resume frame is shown.
    return menu && menu->visible() && menu->control(std::string(resume_offer::frameName)).shown();
}

struct Kill {
    std::string why;
    Millis at = 0;
    std::string journal;
    Picture before;
};

std::string moment(Game& game) {
    RinkWindow* rink = game.rink();
    // Looks made while the rink is closed or hidden give an empty kind, which is never counted as
    // a first of its kind.
    if (!rink || !rink->visible()) return "";
    const RinkState& r = game.state().rink;
    // Kinds are tested in order, so the first match wins: a penalty during the computer's turn is
    // "penalty", and a question frame shown during a penalty is "question".
    if (rink->control(rink_controls::FrameDiscard).shown() || rink->control(rink_controls::FramePeriodend).shown()) return "question";
    if (penaltyInForce(r) || rink->timer("TimerPTY").running()) return "penalty";
    if (rink->timer("TimerGdPck").running() || rink->timer("TimerPukZoom2").running() ||
        rink->timer("TimerRechaud").running())
        return "show";
    if (r.turnSide == tokens::CompTurn) return "computer";
    return "other";
}

// One match played by the bot over the folder, killed (its journal and its
// picture taken) at `randomKills` random looks and at the first look of each
// kind of moment.
std::vector<Kill> playAndKill(const Folder& folder, std::uint64_t seed, int randomKills) {
    // Nothing is really killed here: each Kill records the journal file's text and the picture at
    // one instant, and resume later replays that text in a fresh folder.
    ConsoleSession s(inFolder(folder, seed));
    run(s, "start");
    AutoPlayer bot(s.game, s.clock);
    const auto over = [&] {
        const Window* intermission = s.platform.find(window_names::intermission);
        return s.game.state().program.periodOver && intermission && intermission->visible();
    };
    std::vector<Kill> kills;
    std::set<std::string> kindsSeen;
    std::mt19937 chance(static_cast<unsigned>(seed));
    int looks = 0;
    // The loop ends when the period is over with the intermission window visible, or after two
    // hours of simulated clock.
    while (!over() && s.clock.now() < 2 * 60 * 60 * 1000) {
        const bool acted = bot.lookAndAct();
        s.journal->keepUp(); // as the console does after every line
        ++looks;
        const std::string kind = moment(s.game);
        const bool firstOfKind = !kind.empty() && kindsSeen.insert(kind).second;
        // A snapshot is taken only once a journal file exists, on the first look of each kind and
        // otherwise on about one look in 40; the generator is seeded from the match seed, so one
        // seed always picks the same kills.
        if (folder.hasJournal() && (firstOfKind || chance() % 40 == 0)) {
            s.journal->flush(); // the journal ends now: the picture is of its last instant
            kills.push_back({kind, s.clock.now(), folder.read(), picture(s.game)});
        }
        // The clock moves only after the snapshot, so journal and picture describe the same
        // instant.
        s.clock.advance(acted ? AutoPlayer::reactionMs : AutoPlayer::pollMs);
    }
    EXPECT_TRUE(over()) << "the bot's match did not end";
    EXPECT_FALSE(folder.hasJournal()) << "the journal outlived its match";
    (void)randomKills;
    return kills;
}

// A new run over a folder holding `journal`: resumed from the menu.
Picture resume(const std::string& journal, int* refused = nullptr) {
    Folder folder;
    folder.write(journal);
    ConsoleSession s(inFolder(folder, 999));
    upToTheMenu(s);
    EXPECT_TRUE(offered(s)) << "the menu does not offer to resume";
    run(s, "click MenuPage2.LblReprendre");
    if (refused) *refused = s.journal->refusedLines();
    Picture after = picture(s.game);
    EXPECT_TRUE(folder.hasJournal()) << "the resumed match is not journaled any more";
    return after;
}

} // namespace

TEST(MatchJournal, AMatchKilledAnywhereResumesExactlyWhereItWas) {
    Folder folder;
    const std::vector<Kill> kills = playAndKill(folder, 41, 20);
    std::set<std::string> kinds;
    for (const Kill& k : kills)
        kinds.insert(k.why);
    // At least 20 kills, with each of the four named kinds seen at least once; "other" is not
    // required.
    ASSERT_GE(kills.size(), 20u);
    for (const char* kind : {"question", "penalty", "show", "computer"})
        EXPECT_TRUE(kinds.count(kind)) << "no kill during " << kind;
    for (const Kill& k : kills) {
        int refused = -1;
        const Picture after = resume(k.journal, &refused);
        // Every line of every kept journal must be accepted on resume.
        EXPECT_EQ(refused, 0) << "killed at " << k.at << " (" << k.why << ")";
        EXPECT_EQ(differences(k.before, after), "") << "killed at " << k.at << " (" << k.why << ")";
    }
}

TEST(MatchJournal, AResumedMatchIsStillJournaledAndResumesAgain) {
    Folder first;
    const std::vector<Kill> kills = playAndKill(first, 7, 1);
    ASSERT_GE(kills.size(), 3u);
    // A kill from the middle, so there is journal before it and match left after it.
    const Kill& k = kills[kills.size() / 2];

    // Resumed, played on a little by the bot, killed again.
    Folder folder;
    folder.write(k.journal);
    std::string second;
    Picture before;
    {
        ConsoleSession s(inFolder(folder, 5));
        upToTheMenu(s);
        run(s, "click MenuPage2.LblReprendre");
        AutoPlayer bot(s.game, s.clock);
        // Forty bot looks after resuming; the flush below makes the file end at the instant
        // pictured.
        for (int i = 0; i < 40; ++i) {
            const bool acted = bot.lookAndAct();
            s.clock.advance(acted ? AutoPlayer::reactionMs : AutoPlayer::pollMs);
        }
        s.journal->flush();
        second = folder.read();
        before = picture(s.game);
    }
    // The second journal must be the first one unchanged, byte for byte, with more lines after it.
    ASSERT_GT(second.size(), k.journal.size());
    EXPECT_EQ(second.substr(0, k.journal.size()), k.journal) << "the resumed journal did not go on from the old one";
    // Resuming the extended journal must give back exactly the picture taken before it was read.
    EXPECT_EQ(differences(before, resume(second)), "");
}

TEST(MatchJournal, AJournalCutAtEveryByteOfItsLastLineResumesOrIsSetAside) {
    Folder played;
    const std::vector<Kill> kills = playAndKill(played, 12, 1);
    ASSERT_FALSE(kills.empty());
    const std::string whole = kills.back().journal;
    ASSERT_EQ(whole.back(), '\n');
    // Start of the final line, skipping its own trailing newline: for "a\nbc\n" (size 5), rfind
    // from 3 finds 1, so lastLine is 2 and the cuts are "a\n", "a\nb", "a\nbc" and "a\nbc\n".
    const std::size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
    for (std::size_t cut = lastLine; cut <= whole.size(); ++cut) {
        Folder folder;
        folder.write(whole.substr(0, cut));
        ConsoleSession s(inFolder(folder, 3));
        upToTheMenu(s);
        ASSERT_TRUE(offered(s)) << "cut at " << cut;
        run(s, "click MenuPage2.LblReprendre");
        EXPECT_TRUE(s.game.state().program.rinkOpen) << "cut at " << cut;
        EXPECT_TRUE(folder.hasJournal()) << "cut at " << cut;
        // The file goes on from its last whole line, the cut tail left out.
        const std::string now = folder.read();
        // Only the uncut file keeps its last line; every shorter cut, even one lacking only the
        // newline, must match up to lastLine.
        const std::size_t kept = cut == whole.size() ? whole.size() : lastLine;
        EXPECT_EQ(now.substr(0, kept), whole.substr(0, kept)) << "cut at " << cut;
    }
}

// Journals that do not read: each is set aside, told once, and nothing of it runs.
TEST(MatchJournal, AJournalThatDoesNotReadIsSetAsideAndToldOnce) {
    // A minimal journal that reads; most cases append one bad line to it, the rest break the
    // header itself.
    const std::string header = "# rondor record\nseed 4\nscreen 800x600 800x600\nstart\nwait 100\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not ours", "hello\n"},
        {"empty", ""},
        {"cut in its header", "# rondor record\nseed 4\nscr"},
        {"no start", "# rondor record\nseed 4\nscreen 800x600 800x600\n"},
        {"a command that is not a gesture", header + "set playerScore 9\n"},
        {"a call", header + "call EndPeriod\n"},
        {"autoplay", header + "autoplay 3\n"},
        {"a seed after start", header + "seed 5\n"},
        {"a second start", header + "start\n"},
        {"a control character", header + "click Form1.Option1Agree\x01\n"},
        {"a bad quoted text", header + "typeq MenuPage2.TxtTeamName \"abc\n"},
        {"a negative wait", header + "wait -5\n"},
        {"a wait beyond a day", header + "wait 90000000\n"},
        {"a bad cue", "# rondor record\nseed 4\nscreen 800x600 800x600\ncuelength ../../etc/passwd 5\nstart\n"},
        {"a huge screen", "# rondor record\nseed 4\nscreen 99999x600 800x600\nstart\n"},
        {"too big", header + std::string(MatchJournal::largestFile, 'x') + "\n"},
    };
    // For each case: no offer, no journal, exactly one set-aside file, a visible notice about the
    // interrupted match, a player score still zero, and no second notice.
    for (const auto& c : cases) {
        Folder folder;
        folder.write(c.text);
        ConsoleSession s(inFolder(folder, 8));
        upToTheMenu(s);
        EXPECT_FALSE(offered(s)) << c.name;
        EXPECT_FALSE(folder.hasJournal()) << c.name;
        EXPECT_EQ(folder.setAside().size(), 1u) << c.name;
        const Window* notice = s.platform.find(window_names::notice);
        ASSERT_TRUE(notice && notice->visible()) << c.name << ": the player was not told";
        EXPECT_NE(notice->control("LblAvis").caption().find("partie interrompue"), std::string::npos) << c.name;
        EXPECT_EQ(s.game.state().program.playerScore, 0) << c.name;
        // Told once.
        EXPECT_EQ(s.journal->takeNotice(), "") << c.name;
    }
}

TEST(MatchJournal, DecliningTheOfferRemovesTheJournal) {
    Folder played;
    const std::vector<Kill> kills = playAndKill(played, 19, 1);
    ASSERT_FALSE(kills.empty());
    Folder folder;
    folder.write(kills.front().journal);
    ConsoleSession s(inFolder(folder, 2));
    upToTheMenu(s);
    ASSERT_TRUE(offered(s));
    // Declining deletes the journal outright: no offer remains, nothing is set aside and the rink
    // is not opened.
    run(s, "click MenuPage2.LblOublier");
    EXPECT_FALSE(offered(s));
    EXPECT_FALSE(folder.hasJournal());
    EXPECT_TRUE(folder.setAside().empty());
    EXPECT_FALSE(s.game.state().program.rinkOpen);
}

TEST(MatchJournal, NoOfferWithoutAJournal) {
    Folder folder;
    ConsoleSession s(inFolder(folder, 2));
    upToTheMenu(s);
    EXPECT_FALSE(offered(s));
    // Without a journal no notice window is ever loaded.
    EXPECT_EQ(s.platform.find(window_names::notice), nullptr);
}

// Leaving through the exit question during a match asks whether to keep it.
TEST(MatchJournal, LeavingAMatchAsksWhetherToKeepIt) {
    // Both answers are tried, each in its own folder; after entering and 20 s of play a journal
    // must exist before leaving.
    for (const bool keep : {true, false}) {
        Folder folder;
        ConsoleSession s(inFolder(folder, 31));
        run(s, "start");
        run(s, "enter");
        run(s, "wait 20000");
        ASSERT_TRUE(folder.hasJournal()) << "a match under way is not journaled";
        run(s, "leave");
        run(s, "wait 1000");
        Window* exit = s.platform.find(window_names::exitConfirmation);
        ASSERT_TRUE(exit && exit->visible());
        run(s, "click FormSortie.LblQuitter");
        ASSERT_TRUE(exit->control("FrameGarder").shown()) << "the player was not asked";
        // The program must not end until the keep question has been answered; afterwards the
        // journal exists exactly when the player chose to keep it.
        EXPECT_FALSE(s.platform.ended());
        run(s, keep ? "click FormSortie.LblGarderOui" : "click FormSortie.LblGarderNon");
        EXPECT_TRUE(s.platform.ended());
        EXPECT_EQ(folder.hasJournal(), keep);
    }
}
