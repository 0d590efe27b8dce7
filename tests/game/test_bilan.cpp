// The player's record of matches: its arithmetic, its file (the round trip,
// and every way the file can fail: cut short, random bytes, a newer version, a
// folder that cannot be written, a crash between the write and the rename),
// the player told once, and whole matches through the console that end up in
// the Bilan window.

#include "console/autoplay.h"
#include "console/console.h"
#include "core/lifecycle.h"
#include "core/match_record.h"
#include "core/record_file.h"
#include "core/record_store.h"
#include "game_rig.h"
#include "screens/bilan_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rondor::testing {
namespace {

namespace fs = std::filesystem;

// A match won 3–1, lost 0–2 or drawn 1–1 against `team`.
MatchResult result(char outcome, const std::string& team = "Essoreurs") {
    // Each outcome letter fixes every field: 'V' gives 3–1, 'D' gives 0–2 and any other letter
    // 1–1. Only 'D' puts the player away from home, and only 'N' ends by the deck. So two results
    // with the same letter and team compare equal, which the round-trip and store tests rely on.
    MatchResult m;
    m.date = "2026-12-14T15:30:00";
    m.playerTeam = "JOUEUR VOX ";
    m.computerTeam = team;
    m.playerHome = outcome != 'D';
    m.playerGoals = outcome == 'V' ? 3 : outcome == 'D' ? 0 : 1;
    m.computerGoals = outcome == 'V' ? 1 : outcome == 'D' ? 2 : 1;
    m.playerShots = 7;
    m.computerShots = 4;
    m.playerPenalties = 1;
    m.computerPenalties = 2;
    m.endedBy = outcome == 'N' ? PeriodEndWay::deck : PeriodEndWay::periodCard;
    return m;
}

// One result per letter, in the letters' order, all against the default team; an empty string
// gives an empty list.
std::vector<MatchResult> results(const std::string& outcomes) {
    std::vector<MatchResult> r;
    for (char c : outcomes)
        r.push_back(result(c));
    return r;
}

// ---- the arithmetic ----------------------------------------------------------------------

TEST(BilanArithmetic, WinsLossesDrawsAndTheLongestStreak) {
    // The expected counts for one string of outcomes; the goal totals are not listed here but
    // derived from them below.
    struct Case {
        const char* outcomes;
        int won, lost, drawn, streak;
        const char* lastTen;
    };
    // Worked case: "VVVDVV" has 5 wins and 1 loss, with streaks of 3 and 2, so the longest is 3
    // even though the last streak is 2.
    const Case cases[] = {
        {"", 0, 0, 0, 0, ""},
        {"V", 1, 0, 0, 1, "V"},
        {"D", 0, 1, 0, 0, "D"},
        {"N", 0, 0, 1, 0, "N"},
        {"VVNVVV", 5, 0, 1, 3, "VVNVVV"},        // a draw breaks a streak
        {"VVVDVV", 5, 1, 0, 3, "VVVDVV"},        // the longest, not the last
        {"DVVDVVVVD", 6, 3, 0, 4, "DVVDVVVVD"}, // a streak inside
        {"VVVVVVVVVVVVDN", 12, 1, 1, 12, "VVVVVVVVDN"}, // the last ten only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcomes);
        const RecordSummary s = summariseRecord(results(c.outcomes), {"Essoreurs"});
        // Every letter is one match played, whatever its outcome.
        const int played = static_cast<int>(std::string(c.outcomes).size());
        // The sixth and seventh fields follow from result()'s fixed scores: each V adds 3 for and
        // 1 against, each D 0 and 2, each N 1 and 1. For "VVNVVV" that is 5·3+1 = 16 for and 5+1 =
        // 6 against.
        const RecordLine expected{"Total", played, c.won, c.lost, c.drawn,
                                  3 * c.won + c.drawn, c.won + 2 * c.lost + c.drawn, c.streak, c.lastTen};
        EXPECT_EQ(s.total, expected);
        // Exactly one team line, because the one known name is also the only team played.
        ASSERT_EQ(s.byTeam.size(), 1u);
        EXPECT_EQ(s.byTeam[0].played, played);
        EXPECT_EQ(s.byTeam[0].longestWinningStreak, c.streak);
        // The list of recent matches holds at most ten; the fourteen-match case keeps only its
        // last ten, as the expected string shows.
        EXPECT_EQ(s.lastTen.size(), std::min<std::size_t>(played, 10));
    }
}

TEST(BilanArithmetic, EachTeamHasItsOwnLineAndStreakAndTheLatestMatchComesFirst) {
    // A, B alternate: the total's streak is broken by B's losses, A's is not.
    std::vector<MatchResult> r;
    // Twelve results alternating between the two teams; B wins only at i == 2. The whole sequence
    // is V D V D V V V D V D V D, then the draw.
    for (int i = 0; i < 6; ++i) {
        r.push_back(result('V', "Essoreurs"));
        r.push_back(result(i == 2 ? 'V' : 'D', "Vasks Jouteurs"));
    }
    // A team outside the known names still gets its own line, after the known ones.
    r.push_back(result('N', "Autre Équipe"));
    // The latest date on the last match pushed, so the test can see which end of the recent list
    // comes first.
    r.back().date = "2027-01-02T03:04:05";
    // The expected lines put the three given names first, in the order given, each with its own
    // totals, and the unplayed one empty.
    const RecordSummary s = summariseRecord(r, {"Essoreurs", "Étourdis Infâme", "Vasks Jouteurs"});
    ASSERT_EQ(s.byTeam.size(), 4u);
    EXPECT_EQ(s.byTeam[0], (RecordLine{"Essoreurs", 6, 6, 0, 0, 18, 6, 6, "VVVVVV"}));
    EXPECT_EQ(s.byTeam[1], (RecordLine{"Étourdis Infâme", 0, 0, 0, 0, 0, 0, 0, ""})) << "a team not played is listed empty";
    EXPECT_EQ(s.byTeam[2], (RecordLine{"Vasks Jouteurs", 6, 1, 5, 0, 3, 11, 1, "DDVDDD"}));
    EXPECT_EQ(s.byTeam[3], (RecordLine{"Autre Équipe", 1, 0, 0, 1, 1, 1, 0, "N"})) << "a name the record holds";
    EXPECT_EQ(s.total.played, 13);
    // The total's longest run is i == 2's two wins followed by A's win at i == 3; B's losses break
    // every other run.
    EXPECT_EQ(s.total.longestWinningStreak, 3) << "V V(B) V, then A's V";
    ASSERT_EQ(s.lastTen.size(), 10u);
    EXPECT_EQ(s.lastTen.front().date, "2027-01-02T03:04:05");
    // Second in the recent list is the twelfth match, B's loss at i == 5, so the list runs from
    // the newest back.
    EXPECT_EQ(s.lastTen[1].computerTeam, "Vasks Jouteurs");
}

// ---- the file's text ---------------------------------------------------------------------

TEST(BilanFile, TextRoundTripsEveryField) {
    // Edge values for the text form: accented names, a player team ending in spaces, a shot count
    // of 255 and the last second of a day.
    std::vector<MatchResult> r = results("VDN");
    r[1].computerTeam = "Étourdis Infâme";
    r[1].playerTeam = "ÉLÈVES ÇA  ";
    r[2].playerShots = 255;
    r[2].date = "2026-02-28T23:59:59";
    const std::string text = encodeRecord(r);
    // The text opens with a header line naming the format and its version.
    EXPECT_EQ(text.substr(0, text.find('\n')), "RONDOR-BILAN 1");
    // The search starts one before the final newline, so it finds the newline before the last
    // line. That last line is the trailer "fin" with the count of results, 3 here.
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), "fin 3\n");
    const DecodedRecord d = decodeRecord(text);
    EXPECT_EQ(d.fault, RecordTextFault::none) << d.why;
    EXPECT_EQ(d.results, r);
    // An empty record also encodes to text that decodes with no fault.
    EXPECT_EQ(decodeRecord(encodeRecord({})).fault, RecordTextFault::none);
}

// Every proper prefix, from the empty text up to one byte short, must be refused; none may decode
// as a shorter valid record.
TEST(BilanFile, EveryCutOfTheTextIsRefused) {
    const std::string text = encodeRecord(results("VDNVV"));
    for (std::size_t n = 0; n < text.size(); ++n)
        EXPECT_NE(decodeRecord(text.substr(0, n)).fault, RecordTextFault::none) << "cut at " << n;
}

TEST(BilanFile, TextsOutOfShapeAreRefusedWithTheirReason) {
    const std::string good = encodeRecord(results("V"));
    // Takes the single match line, from after the header's newline up to "fin", so it keeps its
    // own trailing newline.
    const std::string line = good.substr(good.find('\n') + 1, good.find("fin") - good.find('\n') - 1);
    // Wraps one line in a valid header and a trailer that counts one result.
    const auto withLine = [&](const std::string& l) { return "RONDOR-BILAN 1\n" + l + "\nfin 1\n"; };
    // Changes the first occurrence of `from` in the good line and drops its trailing newline,
    // since withLine adds one back.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string l = line;
        l.replace(l.find(from), from.size(), to);
        return withLine(l.substr(0, l.size() - 1));
    };
    struct Case {
        std::string text;
        RecordTextFault fault;
    };
    // Headers that are not the format's own are refused as not ours. Higher version numbers are
    // refused as newer. Anything wrong after a valid version-1 header is damage, including a count
    // with no line, text after the trailer, or a changed field.
    const Case cases[] = {
        {"", RecordTextFault::notOurs},
        {"Bonjour\n", RecordTextFault::notOurs},
        {"RONDOR-BILAN\n", RecordTextFault::notOurs},
        {"RONDOR-BILAN x\nfin 0\n", RecordTextFault::notOurs},
        {"RONDOR-BILAN 2\nautre chose\n", RecordTextFault::newerVersion},
        {"RONDOR-BILAN 17\n", RecordTextFault::newerVersion},
        {"RONDOR-BILAN 1\nfin 1\n", RecordTextFault::damaged},
        {"RONDOR-BILAN 1\nfin 0\nencore\n", RecordTextFault::damaged},
        {good + "\n", RecordTextFault::damaged},
        {replaced("domicile", "maison"), RecordTextFault::damaged},
        {replaced("carte", "rien"), RecordTextFault::damaged},
        {replaced("2026-12-14", "2026-13-14"), RecordTextFault::damaged},
        {replaced("\t3\t", "\t256\t"), RecordTextFault::damaged},
        {replaced("\t3\t", "\t-3\t"), RecordTextFault::damaged},
        {replaced("\t3\t", "\t\t"), RecordTextFault::damaged},
        {replaced("Essoreurs", ""), RecordTextFault::damaged},
        {replaced("Essoreurs", "Esso\xFFreurs"), RecordTextFault::damaged},
        {replaced("\tcarte", "\tcarte\textra"), RecordTextFault::damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DecodedRecord d = decodeRecord(c.text);
        EXPECT_EQ(d.fault, c.fault) << d.why;
        // A refused text gives no results at all, not the ones read before the fault.
        EXPECT_TRUE(d.results.empty());
    }
    // The unaltered line rebuilt the same way decodes, so each case above fails because of its one
    // change alone.
    EXPECT_EQ(decodeRecord(withLine(line.substr(0, line.size() - 1))).fault, RecordTextFault::none);
}

// Two hundred strings of random bytes with a seeded source, so a failure repeats on every run.
TEST(BilanFile, RandomBytesAreNeverRead) {
    Random random(11);
    for (int n = 0; n < 200; ++n) {
        std::string bytes;
        const int length = random.Int(300);
        for (int i = 0; i < length; ++i)
            bytes += static_cast<char>(random.Int(256) - 1);
        // Every odd round puts a valid header first, so the decoder has to refuse the bytes after
        // the header, not only the header itself.
        if (n % 2) bytes = "RONDOR-BILAN 1\n" + bytes;
        EXPECT_NE(decodeRecord(bytes).fault, RecordTextFault::none);
    }
}

// Seconds since the epoch become ISO dates; negative seconds fall before the epoch. The compact
// form is the one used in names of set-aside files.
TEST(BilanFile, DatesFromSecondsAndForFileNames) {
    EXPECT_EQ(isoDateFromSeconds(0), "1970-01-01T00:00:00");
    EXPECT_EQ(isoDateFromSeconds(VirtualCalendar::defaultStart), "2026-01-01T09:00:00");
    EXPECT_EQ(isoDateFromSeconds(951782400), "2000-02-29T00:00:00");
    EXPECT_EQ(isoDateFromSeconds(-1), "1969-12-31T23:59:59");
    EXPECT_EQ(compactDate("2026-12-14T15:30:00"), "20261214-153000");
    // Only the shape of the system clock's date can be checked, not its value.
    EXPECT_TRUE(isRecordDate(SystemDateClock().now()));
}

// ---- the file store ------------------------------------------------------------------------

struct FixedClock final : DateClock {
    // A fixed date makes both the recorded dates and the set-aside suffix "20261214-153000"
    // predictable.
    std::string now() const override { return "2026-12-14T15:30:00"; }
};

// A fresh folder under the test's temporary folder, removed afterwards.
class TempFolder {
  public:
    // mkdtemp replaces the XXXXXX in the buffer itself, hence the writable data() of a local copy;
    // the result is a folder no other test shares.
    TempFolder() {
        std::string pattern = (fs::path(::testing::TempDir()) / "rondor-bilan-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // Errors go into `ec`, so the destructor never throws even when removal fails; the owner gets
    // full rights on the folder first.
    ~TempFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Reads the whole file as bytes; a file that cannot be opened reads as an empty text.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is flushed and closed at the end of the statement, before any later read.
void writeAll(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Sorted, so comparisons of folder contents do not depend on the order the directory lists them
// in.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BilanStore, WritesAndReadsBackWithNothingLeftOver) {
    TempFolder folder;
    FixedClock clock;
    // Neither folder exists yet, so the first add has to create both levels.
    const fs::path dir = folder.path() / "sous" / "rondor"; // made on the first write
    {
        // Scoped so the writer is gone before the record is read again through a fresh store.
        FileRecordStore store(dir, clock);
        MatchRecords records(store, clock);
        records.open();
        records.add(result('V'));
        records.add(result('D', "Railleurs Rusé"));
        EXPECT_FALSE(records.hasNotice());
    }
    // Only the record file remains: no temporary file is left behind after the writes.
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"bilan.txt"});
    FileRecordStore again(dir, clock);
    MatchRecords read(again, clock);
    read.open();
    ASSERT_EQ(read.results().size(), 2u);
    // The second result added reads back second, so the order of matches is kept on disk.
    EXPECT_EQ(read.results()[1], result('D', "Railleurs Rusé"));
    EXPECT_FALSE(read.hasNotice());
}

TEST(BilanStore, AnUnreadableFileIsSetAsideTheOldBytesKeptAndThePlayerToldOnce) {
    const std::string good = encodeRecord(results("VVD"));
    std::string random;
    Random draw(5);
    for (int i = 0; i < 500; ++i)
        random += static_cast<char>(draw.Int(256) - 1);
    struct Case {
        const char* what;
        std::string bytes;
        const char* said;
    };
    // Each damaged file is set aside under a dated name. A newer version gets its own wording;
    // every other case is called unreadable.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 7), "illisible"},
        {"random bytes", random, "illisible"},
        {"a newer version", "RONDOR-BILAN 2\nquelque chose de nouveau\n", "version plus récente"},
        {"not ours", "<html>bonjour</html>\n", "illisible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        FixedClock clock;
        writeAll(folder.path() / "bilan.txt", c.bytes);
        FileRecordStore store(folder.path(), clock);
        MatchRecords records(store, clock);
        records.open();
        EXPECT_TRUE(records.results().empty());
        const std::string notice = records.takeNotice();
        EXPECT_NE(notice.find(c.said), std::string::npos) << notice;
        // The set-aside name is the file's name, ".abime-", and the fixed clock's compact date.
        EXPECT_NE(notice.find("bilan.txt.abime-20261214-153000"), std::string::npos) << notice;
        // A second takeNotice returns empty: the notice is cleared once taken.
        EXPECT_EQ(records.takeNotice(), "") << "told once";
        EXPECT_EQ(readAll(folder.path() / "bilan.txt.abime-20261214-153000"), c.bytes) << "the old record kept";
        // The damaged file was moved, not copied: no record file remains until the next write.
        EXPECT_FALSE(fs::exists(folder.path() / "bilan.txt"));
        // The game goes on with an empty record, written afresh.
        records.add(result('N'));
        // The first add writes a fresh record holding just the new result.
        EXPECT_EQ(decodeRecord(readAll(folder.path() / "bilan.txt")).results.size(), 1u);
        EXPECT_FALSE(records.hasNotice());
    }
}

// A set-aside name for this same second is already taken, so the store adds "-2"; both damaged
// files keep their bytes.
TEST(BilanStore, ASecondDamagedFileInTheSameSecondDoesNotOverwriteTheFirst) {
    TempFolder folder;
    FixedClock clock;
    writeAll(folder.path() / "bilan.txt.abime-20261214-153000", "le premier");
    writeAll(folder.path() / "bilan.txt", "le second");
    FileRecordStore store(folder.path(), clock);
    const RecordLoad load = store.load();
    EXPECT_EQ(load.setAsideName, "bilan.txt.abime-20261214-153000-2");
    EXPECT_EQ(readAll(folder.path() / "bilan.txt.abime-20261214-153000"), "le premier");
    EXPECT_EQ(readAll(folder.path() / load.setAsideName), "le second");
}

TEST(BilanStore, AFolderThatCannotBeWrittenKeepsTheRecordInMemoryAndSaysSoOnce) {
    TempFolder folder;
    FixedClock clock;
    fs::path dir = folder.path() / "rondor";
    std::string oldText;
    // As root the permission bits would not stop the write, so the folder is put where it can
    // never be made: under a plain file.
    if (::geteuid() == 0) {
        // Root writes anywhere: a folder under a plain file cannot be made.
        writeAll(folder.path() / "fichier", "x");
        dir = folder.path() / "fichier" / "rondor";
    } else {
        fs::create_directory(dir);
        oldText = encodeRecord(results("V"));
        writeAll(dir / "bilan.txt", oldText);
        // Otherwise the folder is read and search only, so no new file can be created in it, while
        // its old record stays readable.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    FileRecordStore store(dir, clock);
    MatchRecords records(store, clock);
    records.open();
    // Zero results under root, where no record could exist; one otherwise.
    const std::size_t before = records.results().size();
    records.add(result('V'));
    const std::string notice = records.takeNotice();
    // The notice names the folder that could not be written.
    EXPECT_NE(notice.find("n'a pas pu être enregistré dans le dossier « " + dir.string() + " »"), std::string::npos)
        << notice;
    records.add(result('D'));
    EXPECT_EQ(records.takeNotice(), "") << "told once";
    // Both results stay in memory even though neither reached the disk.
    EXPECT_EQ(records.results().size(), before + 2) << "the record in memory stays";
    // Only in the permission case is there an old file to check, and no temporary left beside it.
    if (!oldText.empty()) {
        EXPECT_EQ(readAll(dir / "bilan.txt"), oldText) << "the old record intact";
        EXPECT_EQ(namesIn(dir), std::vector<std::string>{"bilan.txt"});
    }
}

TEST(BilanStore, ACrashBeforeTheRenameLeavesTheOldRecordWhichIsReadAndTheTemporaryRemoved) {
    TempFolder folder;
    FixedClock clock;
    const std::string oldText = encodeRecord(results("VN"));
    writeAll(folder.path() / "bilan.txt", oldText);
    // The new record was being written when the program stopped.
    writeAll(folder.path() / "bilan.txt.tmp", encodeRecord(results("VNDD")).substr(0, 40));
    FileRecordStore store(folder.path(), clock);
    MatchRecords records(store, clock);
    records.open();
    EXPECT_EQ(records.results(), results("VN"));
    EXPECT_FALSE(records.hasNotice());
    // Opening removes the temporary and keeps the old record byte for byte, with no notice to the
    // player.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"bilan.txt"});
    EXPECT_EQ(readAll(folder.path() / "bilan.txt"), oldText);
}

TEST(BilanStore, TheDataFolderFollowsTheEnvironment) {
    // Saves each variable, or its absence, so it can be put back afterwards.
    const auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // Only EXPECT checks follow, so the restore at the end runs even when one of them fails.
    const auto data = keep("RONDOR_DATA_DIR"), xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
    ::setenv("RONDOR_DATA_DIR", "/ailleurs", 1);
    EXPECT_EQ(defaultDataFolder(), fs::path("/ailleurs"));
    ::unsetenv("RONDOR_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/donnees", 1);
    ::setenv("HOME", "/maison", 1);
    // With no RONDOR_DATA_DIR, an absolute XDG_DATA_HOME is used with "rondor" added.
    EXPECT_EQ(defaultDataFolder(), fs::path("/donnees/rondor"));
    ::setenv("XDG_DATA_HOME", "relatif", 1);
    // A relative XDG_DATA_HOME is ignored, as if unset: the folder falls back to HOME.
    EXPECT_EQ(defaultDataFolder(), fs::path("/maison/.local/share/rondor"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultDataFolder(), fs::path("/maison/.local/share/rondor"));
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1);
        else ::unsetenv(name);
    };
    restore("RONDOR_DATA_DIR", data);
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

// ---- in the game ------------------------------------------------------------------------

Window* shown(Platform& platform, const char* name) {
    // A window counts only when it exists and is visible; otherwise null.
    Window* w = platform.find(name);
    return w && w->visible() ? w : nullptr;
}

TEST(BilanInGame, ADamagedRecordIsSaidOnceInTheMenuAndTheGameGoesOn) {
    GameRig rig(3);
    MemoryRecordStore store;
    // A record cut off in its first line, which the game must set aside.
    store.text = "RONDOR-BILAN 1\n2026-12-14T15:30:00\tJOUEUR";
    FixedClock clock;
    rig.game.useRecordStore(store, clock);
    // An empty text means nothing stood in the way of reaching the first match.
    ASSERT_EQ(rig.enter(), "");
    ASSERT_EQ(store.setAside.size(), 1u);
    // The set-aside copy keeps the exact bytes that were in the store.
    EXPECT_EQ(store.setAside[0], "RONDOR-BILAN 1\n2026-12-14T15:30:00\tJOUEUR");
    Window* notice = shown(rig.platform, window_names::notice);
    ASSERT_NE(notice, nullptr) << "told when the menu came up";
    EXPECT_NE(notice->control("LblAvis").caption().find("illisible"), std::string::npos);
    // Agreeing closes the notice, which is unloaded rather than just hidden.
    ASSERT_EQ(rig.platform.click(notice->control("LblDaccord")), InputResult::Delivered);
    EXPECT_EQ(rig.platform.find(window_names::notice), nullptr);
    // Up to a minute of virtual time, in steps of 10 ms, for the rink window to appear.
    ASSERT_TRUE(rig.advanceUntil([&] { return shown(rig.platform, window_names::rink) != nullptr; }, 60000))
        << "the match comes up";
    // The menu again, over the paused match: nothing more is said.
    static_cast<RinkWindow&>(rig.rink()).lifecycle().Pause();
    rig.clock.advance(1000);
    ASSERT_NE(shown(rig.platform, window_names::menu), nullptr);
    EXPECT_EQ(rig.platform.find(window_names::notice), nullptr);
}

TEST(BilanInGame, ASecondCopyNeverReadsTheRecord) {
    GameRig rig(3);
    MemoryRecordStore store;
    store.text = "pas un bilan";
    FixedClock clock;
    rig.game.useRecordStore(store, clock);
    // With another copy running, start never opens the record, so even text that is not a record
    // stays untouched and nothing is set aside.
    rig.platform.anotherCopyRunning = true;
    rig.game.start();
    EXPECT_FALSE(rig.game.records().opened());
    EXPECT_EQ(store.text, "pas un bilan");
    EXPECT_TRUE(store.setAside.empty());
}

// Whole matches with the bot: each leaves one result, as the bot's report has it.
TEST(BilanInGame, EveryWholeMatchLeavesItsResultAndTheWindowShowsIt) {
    GameRig rig(2);
    MemoryRecordStore store;
    FixedClock clock;
    rig.game.useRecordStore(store, clock);
    bool started = false;
    AutoPlayer bot(rig.game, rig.clock, started);
    std::vector<MatchReport> reports;
    for (int i = 0; i < 3; ++i)
        reports.push_back(bot.playMatch());
    const std::vector<MatchResult>& kept = rig.game.records().results();
    ASSERT_EQ(kept.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const MatchReport& r = reports[i];
        const MatchResult& m = kept[i];
        EXPECT_EQ(m.computerTeam, r.computerTeam);
        // The bot plays under this name, trailing spaces included.
        EXPECT_EQ(m.playerTeam, "AUTOMATE   ");
        EXPECT_EQ(m.playerHome, r.homeSide == "player");
        EXPECT_EQ(m.playerGoals, r.score.player);
        EXPECT_EQ(m.computerGoals, r.score.computer);
        EXPECT_EQ(m.playerShots, r.shots.player);
        EXPECT_EQ(m.computerShots, r.shots.computer);
        EXPECT_EQ(m.playerPenalties, r.penalties.player);
        EXPECT_EQ(m.computerPenalties, r.penalties.computer);
        // A stuck match reports "stuck" as its period end, so only finished matches are compared
        // on how they ended.
        if (!r.stuck) {
            EXPECT_EQ(m.endedBy == PeriodEndWay::deck, r.periodEnd == "deck");
        }
        EXPECT_EQ(m.date, "2026-12-14T15:30:00");
    }
    // After the three matches the store's text decodes to exactly the results kept in memory.
    EXPECT_EQ(decodeRecord(*store.text).results, kept) << "written after each match";

    // The intermission leads to the Bilan and back.
    Window& intermission = *rig.platform.find(window_names::intermission);
    ASSERT_TRUE(intermission.visible());
    ASSERT_EQ(rig.platform.click(intermission.control("LblBilan")), InputResult::Delivered);
    Window* bilan = shown(rig.platform, window_names::bilan);
    ASSERT_NE(bilan, nullptr);
    EXPECT_FALSE(intermission.visible());
    // No known names are given, so the summary lists only the teams played.
    const RecordSummary s = summariseRecord(kept, {});
    EXPECT_EQ(bilan->control("LblPlayed", 0).caption(), "3");
    EXPECT_EQ(bilan->control("LblWon", 0).caption(), std::to_string(s.total.won));
    EXPECT_EQ(bilan->control("LblFor", 0).caption(), std::to_string(s.total.goalsFor));
    EXPECT_EQ(bilan->control("LblTeam", 1).caption(), "Essoreurs");
    // Row 1 of the recent matches shows the latest match, kept[2]; row 4 is empty because only
    // three were played.
    EXPECT_EQ(bilan->control("LblLast", 1).caption(), bilan_text::matchLine(kept[2]));
    EXPECT_EQ(bilan->control("LblLast", 4).caption(), "");
    ASSERT_EQ(rig.platform.click(bilan->control("LblRetour")), InputResult::Delivered);
    EXPECT_EQ(rig.platform.find(window_names::bilan), nullptr);
    EXPECT_TRUE(intermission.visible());
}

TEST(BilanInGame, ClearingAsksFirstAndNonKeepsTheRecord) {
    GameRig rig(4);
    MemoryRecordStore store;
    // The store starts with two results, one won and one lost.
    store.text = encodeRecord(results("VD"));
    FixedClock clock;
    rig.game.useRecordStore(store, clock);
    rig.game.start();
    Window& menu = rig.platform.load(window_names::menu);
    menu.show();
    ASSERT_EQ(rig.platform.click(menu.control("LblBilan")), InputResult::Delivered);
    Window& bilan = *rig.platform.find(window_names::bilan);
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(bilan.control("LblPlayed", 0).caption(), "2");
    ASSERT_EQ(rig.platform.click(bilan.control("LblEffacer")), InputResult::Delivered);
    EXPECT_TRUE(bilan.control("FrameEffacer").visible());
    // While the question is shown, going back is refused until it is answered.
    EXPECT_NE(rig.platform.click(bilan.control("LblRetour")), InputResult::Delivered) << "answer first";
    ASSERT_EQ(rig.platform.click(bilan.control("LblNon")), InputResult::Delivered);
    EXPECT_EQ(rig.game.records().results().size(), 2u);
    ASSERT_EQ(rig.platform.click(bilan.control("LblEffacer")), InputResult::Delivered);
    ASSERT_EQ(rig.platform.click(bilan.control("LblOui")), InputResult::Delivered);
    EXPECT_TRUE(rig.game.records().results().empty());
    // Clearing also rewrites the stored text, as an empty record rather than nothing.
    EXPECT_EQ(decodeRecord(*store.text).results.size(), 0u) << "cleared on the disk too";
    EXPECT_EQ(bilan.control("LblPlayed", 0).caption(), "0");
    EXPECT_EQ(bilan.control("LblLast", 1).caption(), "Aucune partie jouée pour l'instant.");
    // With nothing left, the clear button can no longer be reached.
    EXPECT_NE(rig.platform.reachable(bilan.control("LblEffacer")), InputResult::Delivered) << "nothing to clear";
    // The window's close box also returns to the menu.
    ASSERT_EQ(rig.platform.closeBox(bilan), InputResult::Delivered);
    EXPECT_TRUE(menu.visible()) << "the close box goes back too";
}

// The console: a whole match in a folder given with --data-dir leaves one line
// in its file, and the Bilan window shows it.
TEST(BilanInGame, TheConsoleKeepsTheRecordInTheFolderItIsGiven) {
    TempFolder folder;
    ConsoleOptions options;
    options.seed = 2;
    options.dataDir = folder.path().string();
    std::ostringstream out, err;
    {
        ConsoleSession session(options);
        std::istringstream in("autoplay 1\nclick FrmPeriod.LblBilan\nget FrmBilan.LblPlayed(0).Caption\n"
                              "get FrmBilan.LblTeam(1).Caption\n");
        ASSERT_EQ(session.console.runScript(in, out, err), 0) << err.str();
    }
    const std::string text = readAll(folder.path() / "bilan.txt");
    const DecodedRecord d = decodeRecord(text);
    ASSERT_EQ(d.fault, RecordTextFault::none) << text;
    ASSERT_EQ(d.results.size(), 1u);
    // The date comes from the system clock here, so only its shape can be checked.
    EXPECT_TRUE(isRecordDate(d.results[0].date));
    EXPECT_NE(out.str().find("FrmBilan.LblPlayed(0).Caption=1\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("FrmBilan.LblTeam(1).Caption=Essoreurs\n"), std::string::npos) << out.str();

    // Without a folder the record is in memory: nothing is written anywhere.
    ConsoleSession memory(ConsoleOptions{});
    EXPECT_EQ(memory.recordFile, nullptr);
}

} // namespace
} // namespace rondor::testing
