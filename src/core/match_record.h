#pragma once
// The player's record of matches ("Bilan"): one result a finished match, the
// arithmetic the Bilan window shows (per computer team and in total), and the
// text of the record's file. Everything here is pure: the file itself, the
// calendar and the keeping of the record are in core/record_store.h.
//
// The file, `bilan.txt` (UTF-8, lines ended by "\n"):
//
//     RONDOR-BILAN 1
//     2026-12-14T15:30:00<TAB>JOUEUR VOX <TAB>Essoreurs<TAB>domicile<TAB>2<TAB>1<TAB>7<TAB>4<TAB>1<TAB>0<TAB>carte
//     ...
//     fin 1
//
// The first line names the format and its version. Then one line a match,
// oldest first, eleven fields apart by a tab: the local date and time (ISO
// 8601, to the second), the player's team, the computer team, "domicile" or
// "visiteur" (the player's team at home or not), the player's goals, the
// computer's goals, the player's shots, the computer's shots, the player's
// penalties, the computer's penalties (whole numbers 0..255), and how the
// period ended: "carte" (the period card) or "paquet" (the deck ran out). The
// last line, "fin N", gives the number of matches: a file cut short has none.
// Anything else (a line out of shape, a version above ours, another file
// altogether) makes the whole file unreadable.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {

enum class PeriodEndWay { periodCard, deck };

struct MatchResult {
    std::string date; // local, "2026-12-14T15:30:00"
    std::string playerTeam;
    std::string computerTeam;
    bool playerHome = false;
    int playerGoals = 0;
    int computerGoals = 0;
    int playerShots = 0;
    int computerShots = 0;
    int playerPenalties = 0;
    int computerPenalties = 0;
    PeriodEndWay endedBy = PeriodEndWay::periodCard;

    bool operator==(const MatchResult&) const = default;
};

enum class MatchOutcome { won, lost, drawn };
MatchOutcome outcomeOf(const MatchResult& m);
// "V" (victoire), "D" (défaite), "N" (nul).
std::string_view outcomeLetter(MatchOutcome o);

// One line of the Bilan: a computer team, or every match together.
struct RecordLine {
    std::string name;
    int played = 0;
    int won = 0;
    int lost = 0;
    int drawn = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int longestWinningStreak = 0;
    // The last ten outcomes, oldest first ("VVDN…").
    std::string lastTen;

    bool operator==(const RecordLine&) const = default;
};

struct RecordSummary {
    // The four computer teams in the order given, then any other name the
    // record holds in the order it first appears.
    std::vector<RecordLine> byTeam;
    RecordLine total;
    // The last ten matches, the latest first.
    std::vector<MatchResult> lastTen;
};

inline constexpr std::size_t lastResultsShown = 10;

// `results` oldest first; `teams` are listed even without a match.
RecordSummary summariseRecord(const std::vector<MatchResult>& results, const std::vector<std::string>& teams);

// ---- the file's text ---------------------------------------------------------------

inline constexpr std::string_view recordFormatName = "RONDOR-BILAN";
inline constexpr int recordFormatVersion = 1;

std::string encodeRecord(const std::vector<MatchResult>& results);

enum class RecordTextFault { none, notOurs, newerVersion, damaged };
struct DecodedRecord {
    RecordTextFault fault = RecordTextFault::none;
    std::vector<MatchResult> results; // empty unless fault is none
    std::string why;                  // for the developer: the first thing out of shape
};
DecodedRecord decodeRecord(std::string_view text);

// ---- dates -------------------------------------------------------------------------

// Whether `text` is a date and time as the record writes them.
bool isRecordDate(std::string_view text);
// Seconds since 1970-01-01T00:00:00 in the same zone, to "YYYY-MM-DDTHH:MM:SS".
std::string isoDateFromSeconds(std::int64_t seconds);
// "2026-12-14T15:30:00" to "20261214-153000", for a file name.
std::string compactDate(std::string_view isoDate);

} // namespace rondor
