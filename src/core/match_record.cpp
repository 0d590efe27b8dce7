/*
 * Keeps the player's match results as text and sums them up. summariseRecord builds one line per
 * team, plus a total, of played, won, lost and drawn matches, goals, the longest winning streak
 * and the latest outcome letters. encodeRecord writes a header line with the format's name and
 * version, one line of eleven tab-separated fields per match, and a closing "fin N" line.
 * decodeRecord reads that text back and returns no results at all when any line fails. Date
 * helpers produce and check the fixed-width stamp the first field holds, and compactDate shortens
 * it.
 */
#include "core/match_record.h"

#include "core/team_name.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace rondor {

namespace {

constexpr std::string_view homeWord = "domicile";
constexpr std::string_view visitorWord = "visiteur";
constexpr std::string_view periodCardWord = "carte";
constexpr std::string_view deckWord = "paquet";
constexpr std::string_view endWord = "fin ";
// The number of fields in a result line; decodeRecord rejects a line with any other number.
constexpr std::size_t fieldCount = 11;

// Folds one match into a record line. `streak` is the running win count for that line, and the
// caller keeps it between calls.
void addTo(RecordLine& line, const MatchResult& m, int& streak) {
    ++line.played;
    line.goalsFor += m.playerGoals;
    line.goalsAgainst += m.computerGoals;
    const MatchOutcome o = outcomeOf(m);
    switch (o) {
    case MatchOutcome::won: ++line.won; break;
    case MatchOutcome::lost: ++line.lost; break;
    case MatchOutcome::drawn: ++line.drawn; break;
    }
    // A draw or a loss resets the current streak, but the longest one already stored stays.
    streak = o == MatchOutcome::won ? streak + 1 : 0;
    line.longestWinningStreak = std::max(line.longestWinningStreak, streak);
    line.lastTen += outcomeLetter(o);
    // Trims from the front, so only the latest lastResultsShown letters stay, oldest first.
    if (line.lastTen.size() > lastResultsShown) line.lastTen.erase(0, line.lastTen.size() - lastResultsShown);
}

// A whole number 0..255 written plainly (no sign, no leading blank).
bool readCount(std::string_view text, int& value) {
    // Three characters at most, so the parse cannot overflow. The sign test drops "-1", and
    // from_chars itself refuses "+5" and a leading blank.
    if (text.empty() || text.size() > 3) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && value >= 0 && value <= 255;
}

std::vector<std::string_view> split(std::string_view line, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(sep, start);
        // Gives one part more than there are separators, empty parts included: "a\t\tb" gives "a",
        // "" and "b", and an empty line gives one empty part.
        parts.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// A name as the record keeps it: never empty, never a tab, a line break or a
// broken letter.
bool isRecordName(std::string_view name) { return !name.empty() && cleanTypedText(name) == name; }

std::string recordName(std::string_view name) {
    std::string clean = cleanTypedText(name);
    // A name that cleans down to nothing is written as "?", so the name field is never empty.
    return clean.empty() ? std::string("?") : clean;
}

bool digits(std::string_view s) {
    // True for an empty string, so each caller checks emptiness on its own.
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

MatchOutcome outcomeOf(const MatchResult& m) {
    if (m.playerGoals > m.computerGoals) return MatchOutcome::won;
    if (m.playerGoals < m.computerGoals) return MatchOutcome::lost;
    return MatchOutcome::drawn;
}

std::string_view outcomeLetter(MatchOutcome o) {
    switch (o) {
    case MatchOutcome::won: return "V";
    case MatchOutcome::lost: return "D";
    case MatchOutcome::drawn: return "N";
    }
    return "?";
}

RecordSummary summariseRecord(const std::vector<MatchResult>& results, const std::vector<std::string>& teams) {
    RecordSummary s;
    const auto addLine = [&](const std::string& name) {
        // The given teams come first, in their order, then each computer team found only in the
        // results; no name is listed twice.
        if (std::none_of(s.byTeam.begin(), s.byTeam.end(), [&](const RecordLine& l) { return l.name == name; })) {
            s.byTeam.emplace_back();
            s.byTeam.back().name = name;
        }
    };
    for (const std::string& t : teams)
        addLine(t);
    for (const MatchResult& m : results)
        addLine(m.computerTeam);
    s.total.name = "Total";
    // One streak per line, index for index; byTeam gets no more lines after this point, so the
    // indexes stay aligned.
    std::vector<int> streaks(s.byTeam.size(), 0);
    int totalStreak = 0;
    for (const MatchResult& m : results) {
        const auto it = std::find_if(s.byTeam.begin(), s.byTeam.end(),
                                     [&](const RecordLine& l) { return l.name == m.computerTeam; });
        // Always finds a line, since every result's computer team was added above.
        addTo(*it, m, streaks[static_cast<std::size_t>(it - s.byTeam.begin())]);
        addTo(s.total, m, totalStreak);
    }
    const std::size_t shown = std::min(results.size(), lastResultsShown);
    // Unlike the per-line letters, this list runs latest first: the last `shown` results in
    // reverse order.
    s.lastTen.assign(results.rbegin(), results.rbegin() + static_cast<std::ptrdiff_t>(shown));
    return s;
}

// ---- the file's text ---------------------------------------------------------------

std::string encodeRecord(const std::vector<MatchResult>& results) {
    std::string text = std::string(recordFormatName) + ' ' + std::to_string(recordFormatVersion) + '\n';
    for (const MatchResult& m : results) {
        const std::string fields[fieldCount] = {
            isRecordDate(m.date) ? m.date : std::string("1970-01-01T00:00:00"),
            recordName(m.playerTeam),
            recordName(m.computerTeam),
            std::string(m.playerHome ? homeWord : visitorWord),
            std::to_string(std::clamp(m.playerGoals, 0, 255)),
            std::to_string(std::clamp(m.computerGoals, 0, 255)),
            std::to_string(std::clamp(m.playerShots, 0, 255)),
            std::to_string(std::clamp(m.computerShots, 0, 255)),
            std::to_string(std::clamp(m.playerPenalties, 0, 255)),
            std::to_string(std::clamp(m.computerPenalties, 0, 255)),
            std::string(m.endedBy == PeriodEndWay::deck ? deckWord : periodCardWord),
        };
        for (std::size_t i = 0; i < fieldCount; ++i) {
            if (i) text += '\t';
            text += fields[i];
        }
        text += '\n';
    }
    // The count of result lines closes the text, for example "fin 2" after two matches.
    text += std::string(endWord) + std::to_string(results.size()) + '\n';
    return text;
}

DecodedRecord decodeRecord(std::string_view text) {
    DecodedRecord d;
    // Any failure drops the results decoded so far and returns the record with its fault and
    // reason.
    const auto fail = [&](RecordTextFault fault, std::string why) {
        d.fault = fault;
        d.why = std::move(why);
        d.results.clear();
        return d;
    };
    // The first line: our name and a version we know.
    const std::size_t firstEnd = text.find('\n');
    const std::string_view first = text.substr(0, firstEnd);
    const std::string prefix = std::string(recordFormatName) + ' ';
    const std::string_view head =
        first.substr(0, prefix.size()) == prefix ? first.substr(prefix.size()) : std::string_view{};
    // The header needs the format's name, a blank, then one to six digits, and a line break after
    // them. A text with no line break at all is refused here.
    if (head.empty() || !digits(head) || head.size() > 6 || firstEnd == std::string_view::npos)
        return fail(RecordTextFault::notOurs, "the first line is not \"RONDOR-BILAN N\"");
    int version = 0;
    // Six digits at most, so the version fits in an int.
    std::from_chars(head.data(), head.data() + head.size(), version);
    if (version > recordFormatVersion) return fail(RecordTextFault::newerVersion, "version " + std::string(head));
    // "0", or any string of zeros, is refused as not ours.
    if (version < 1) return fail(RecordTextFault::notOurs, "version " + std::string(head));

    std::string_view rest = text.substr(firstEnd + 1);
    int lineNumber = 1;
    while (!rest.empty()) {
        ++lineNumber;
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return fail(RecordTextFault::damaged, "line " + std::to_string(lineNumber) + " is cut short");
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const std::string where = "line " + std::to_string(lineNumber);
        if (line.substr(0, endWord.size()) == endWord) {
            const std::string_view count = line.substr(endWord.size());
            // The count must be written exactly as to_string writes it, so "02" for two results
            // fails.
            if (!digits(count) || count.empty() || count != std::to_string(d.results.size()))
                return fail(RecordTextFault::damaged, where + ": the count does not match");
            // The end line must close the text; even a trailing blank line is refused.
            if (!rest.empty()) return fail(RecordTextFault::damaged, where + ": text after the end");
            return d;
        }
        const std::vector<std::string_view> f = split(line, '\t');
        if (f.size() != fieldCount) return fail(RecordTextFault::damaged, where + ": not eleven fields");
        MatchResult m;
        if (!isRecordDate(f[0])) return fail(RecordTextFault::damaged, where + ": the date");
        m.date = std::string(f[0]);
        if (!isRecordName(f[1]) || !isRecordName(f[2])) return fail(RecordTextFault::damaged, where + ": a name");
        m.playerTeam = std::string(f[1]);
        m.computerTeam = std::string(f[2]);
        if (f[3] != homeWord && f[3] != visitorWord) return fail(RecordTextFault::damaged, where + ": home or visitor");
        m.playerHome = f[3] == homeWord;
        int* counts[6] = {&m.playerGoals,  &m.computerGoals,     &m.playerShots,
                          &m.computerShots, &m.playerPenalties, &m.computerPenalties};
        for (std::size_t i = 0; i < 6; ++i)
            if (!readCount(f[4 + i], *counts[i])) return fail(RecordTextFault::damaged, where + ": a count");
        if (f[10] != periodCardWord && f[10] != deckWord)
            return fail(RecordTextFault::damaged, where + ": how the period ended");
        m.endedBy = f[10] == deckWord ? PeriodEndWay::deck : PeriodEndWay::periodCard;
        d.results.push_back(std::move(m));
    }
    // The text ran out without a "fin N" line.
    return fail(RecordTextFault::damaged, "no end line");
}

// ---- dates -------------------------------------------------------------------------

bool isRecordDate(std::string_view t) {
    // YYYY-MM-DDTHH:MM:SS
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (t[i] < '0' || t[i] > '9') return false;
    const auto num = [&](std::size_t at, std::size_t n) {
        int v = 0;
        std::from_chars(t.data() + at, t.data() + at + n, v);
        return v;
    };
    const int month = num(5, 2), day = num(8, 2), hour = num(11, 2), minute = num(14, 2), second = num(17, 2);
    // Each field is checked only against its own range; second 60 is allowed for a leap second.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59 && second <= 60;
}

std::string isoDateFromSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rem = seconds % 86400;
    // Turns truncation into floor division, so -1 second gives day -1 at 86399 seconds, which is
    // 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // In this calendar the year starts in March, so January and February belong to the next civil
    // year.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char out[96];
    std::snprintf(out, sizeof out, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day), static_cast<long long>(rem / 3600),
                  static_cast<long long>(rem / 60 % 60), static_cast<long long>(rem % 60));
    return out;
}

std::string compactDate(std::string_view d) {
    // Keeps only the digits and turns the T into a dash; an invalid date gives zeros of the same
    // shape.
    if (!isRecordDate(d)) return "00000000-000000";
    std::string out;
    for (char c : d) {
        if (c == 'T') out += '-';
        else if (c >= '0' && c <= '9') out += c;
    }
    return out;
}

} // namespace rondor
