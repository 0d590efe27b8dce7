/*
 * Gives the console every field of MatchState by name, read as text and written from text. Each
 * table entry pairs a name with a read function and a write function, both built from a codec that
 * shows one value and parses one value back. readStateField and writeStateField split "name" or
 * "name(i)" and look the name up in the table. They then touch either one value, one array entry,
 * or all entries 1..N joined or split on blanks. A whole-array write works on a copy of the state,
 * so a refused entry leaves the caller's state as it was.
 */
#include "console/state_fields.h"

#include "core/team_name.h"
#include "core/token_enum.h"
#include "platform/colour.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

namespace rondor {
namespace {

// Stores the message only when the caller passed somewhere to put it; a null error pointer means
// the caller wants just the bool.
void fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Characters are cast to unsigned char before std::isspace, because a negative char value is
// undefined for it.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Compares byte by byte after std::tolower, so "TRUE" and "true" match; texts of different length
// never match.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// std::from_chars refuses leading blanks and a leading '+', so callers trim and strip those first.
// The whole text must be consumed: "12x" stops at 'x' and is refused. A value too large for long
// long comes back as an error, giving nullopt.
std::optional<long long> parseWhole(std::string_view text, int base = 10) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// ---- codecs: how one value reads and writes as text -------------------------------
// parse() leaves the value alone when it refuses the text.

struct TextCodec {
    // Text fields are shown and stored verbatim, blanks included, and parsing never refuses.
    std::string show(const std::string& v) const { return v; }
    bool parse(std::string_view text, std::string& out, std::string*) const {
        out.assign(text);
        return true;
    }
};

// The player's team name is held exactly as the name box would hold it.
struct TeamNameCodec {
    std::string show(const std::string& v) const { return v; }
    // Never refuses; what is stored is whatever normaliseTeamName makes of the text, not the text
    // itself.
    bool parse(std::string_view text, std::string& out, std::string*) const {
        out = normaliseTeamName(text);
        return true;
    }
};

struct FlagCodec {
    // Always shows the capitalised words, even when the value was written as -1, 1 or 0.
    std::string show(bool v) const { return v ? "True" : "False"; }
    bool parse(std::string_view text, bool& out, std::string* error) const {
        const std::string_view t = trimBlanks(text);
        // The words match in any case, but the digits must be exact after trimming: "-1" and "1"
        // give true, while "2" is refused.
        if (equalsIgnoringCase(t, "True") || t == "-1" || t == "1") {
            out = true;
            return true;
        }
        if (equalsIgnoringCase(t, "False") || t == "0") {
            out = false;
            return true;
        }
        // The message quotes the text as given, before trimming.
        fail(error, "not a flag: \"" + std::string(text) + "\" (True or False)");
        return false;
    }
};

// lo and hi are inclusive bounds on the parsed value, checked before it is stored.
struct WholeCodec {
    long long lo;
    long long hi;
    // Widening to long long lets one template print every integral field as a signed decimal.
    template <typename T> std::string show(const T& v) const {
        return std::to_string(static_cast<long long>(v));
    }
    template <typename T> bool parse(std::string_view text, T& out, std::string* error) const {
        std::string_view t = trimBlanks(text);
        // Only one '+' is dropped: "+5" gives 5, "++5" is refused by parseWhole.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        const std::optional<long long> v = parseWhole(t);
        if (!v) {
            fail(error, "not a whole number: \"" + std::string(text) + "\"");
            return false;
        }
        // For example, "40000" through int16Range fails here with "40000 is out of range
        // -32768..32767", and the field keeps its old value.
        if (*v < lo || *v > hi) {
            fail(error,
                 std::to_string(*v) + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
            return false;
        }
        out = static_cast<T>(static_cast<int>(*v));
        return true;
    }
};
// The default upper bound is ByteCounter::maxValue; asByteIn narrows it, so asByteIn(1, 16) on
// dealSlot accepts 1..16 only.
constexpr WholeCodec byteRange(long long lo = 0, long long hi = ByteCounter::maxValue) {
    return {lo, hi};
}
constexpr WholeCodec int16Range{std::numeric_limits<std::int16_t>::min(),
                                std::numeric_limits<std::int16_t>::max()};
constexpr WholeCodec intRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// A count that is nothing ("") while it is 0, and lo..hi otherwise.
struct CountOrNothingCodec {
    long long lo;
    long long hi;
    // Zero shows as empty text, so reading then writing the shown text gives 0 back through the
    // empty case below.
    std::string show(int v) const { return v == 0 ? std::string() : std::to_string(v); }
    bool parse(std::string_view text, int& out, std::string* error) const {
        const std::string_view t = trimBlanks(text);
        // Empty or all-blank text means 0, whatever lo is.
        if (t.empty()) {
            out = 0;
            return true;
        }
        const std::optional<long long> v = parseWhole(t);
        // With asCountOrNothing(1, 5), the text "0" is refused, since 0 is below lo; only nothing
        // stands for zero.
        if (!v || *v < lo || *v > hi) {
            fail(error, "not a count: \"" + std::string(text) + "\" (" + std::to_string(lo) + ".." +
                            std::to_string(hi) + " or nothing)");
            return false;
        }
        out = static_cast<int>(*v);
        return true;
    }
};

// The period counters are reals; they print as short as they can ("3", "2.5").
struct RealCodec {
    // std::to_chars without a format writes the shortest text that reads back to the same double,
    // so 3.0 prints "3" and 2.5 prints "2.5". If conversion fails, "0" is printed.
    std::string show(double v) const {
        std::array<char, 64> buffer{};
        const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
        return ec == std::errc{} ? std::string(buffer.data(), ptr) : std::string("0");
    }
    bool parse(std::string_view text, double& out, std::string* error) const {
        const std::string_view t = trimBlanks(text);
        double v = 0;
        const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // std::from_chars parses "inf" and "nan", so the isfinite test is what refuses them. A
        // leading '+' is refused too, since from_chars does not accept it.
        if (t.empty() || ec != std::errc{} || ptr != t.data() + t.size() || !std::isfinite(v)) {
            fail(error, "not a number: \"" + std::string(text) + "\"");
            return false;
        }
        out = v;
        return true;
    }
};

// Colours as the game writes them, &H00BBGGRR&, as everywhere on the console.
struct ColourCodec {
    // Showing and parsing are both left to formatColour and parseColour. Blanks are trimmed before
    // parsing.
    std::string show(Colour v) const { return formatColour(v); }
    bool parse(std::string_view text, Colour& out, std::string* error) const {
        // Parsing goes into a local value, so the stored colour changes only when parseColour
        // reports success.
        Colour v = 0;
        if (!parseColour(std::string(trimBlanks(text)), v)) {
            fail(error, "not a colour: \"" + std::string(text) + "\" (&H00BBGGRR&)");
            return false;
        }
        out = v;
        return true;
    }
};

// A side as the console has always written it: "PlyrTurn", "CompTurn",
// "GoalPlyr", "GoalComp" or "na".
struct SideCodec {
    // Both overloads print through playSideText; the TurnSide one relies on TurnSide converting to
    // a PlaySide.
    std::string show(PlaySide v) const { return std::string(playSideText(v)); }
    std::string show(const TurnSide& v) const { return std::string(playSideText(v)); }
    // The side words are matched after trimming; any word playSideFromText does not return a side
    // for is refused.
    bool parse(std::string_view text, PlaySide& out, std::string* error) const {
        const std::optional<PlaySide> side = playSideFromText(trimBlanks(text));
        if (!side) {
            fail(error, "not a side: \"" + std::string(text) + "\" (PlyrTurn, CompTurn, GoalPlyr, GoalComp, na)");
            return false;
        }
        out = *side;
        return true;
    }
    // The current TurnSide seeds the local side. The parsed side then reaches the TurnSide only
    // through setTurnForSituation, not by plain assignment, and only when the text parsed.
    bool parse(std::string_view text, TurnSide& out, std::string* error) const {
        PlaySide side = out;
        if (!parse(text, side, error)) return false;
        setTurnForSituation(out, side);
        return true;
    }
};

// Any typed state of the match, written with the game's own words
// (core/token_enum.h). A word the state does not know is refused, with the list.
struct TokenCodec {
    // Works for any enum meeting the TokenEnum concept; tokenText gives the word for the value,
    // and tokenValue does the reverse.
    template <TokenEnum E> std::string show(E v) const { return std::string(tokenText(v)); }
    template <TokenEnum E> bool parse(std::string_view text, E& out, std::string* error) const {
        const std::optional<E> v = tokenValue<E>(trimBlanks(text));
        if (!v) {
            // The refusal lists every word the enum accepts, from tokenWordList, so the console
            // user sees the choices.
            fail(error, "not " + std::string(TokenWords<E>::what) + ": \"" + std::string(text) + "\" (" +
                            tokenWordList<E>() + ")");
            return false;
        }
        out = *v;
        return true;
    }
};

// A count of repeats written as the parade's words: "", "ONE", "TWO", "THREE".
struct RepeatCountCodec {
    // A count outside 0..maxPromptRepeats prints as plain digits, which parse then refuses, since
    // only the words are accepted.
    std::string show(int v) const {
        if (v < 0 || v > maxPromptRepeats) return std::to_string(v);
        return std::string(promptRepeatWords[static_cast<std::size_t>(v)]);
    }
    bool parse(std::string_view text, int& out, std::string* error) const {
        const std::string_view t = trimBlanks(text);
        // The matching word's position is the count. Matching is exact and case-sensitive after
        // trimming, so blank text matches the empty word.
        for (std::size_t i = 0; i < promptRepeatWords.size(); ++i)
            if (promptRepeatWords[i] == t) {
                out = static_cast<int>(i);
                return true;
            }
        fail(error, "not a repeat count: \"" + std::string(text) + "\" (\"\", ONE, TWO, THREE)");
        return false;
    }
};

struct IceStyleCodec {
    // The one table both directions use, so a style and its word stay paired.
    static constexpr std::array<std::pair<IceStyle, std::string_view>, 5> names{{
        {IceStyle::none, "none"},
        {IceStyle::aged, "aged"},
        {IceStyle::water, "water"},
        {IceStyle::plain, "plain"},
        {IceStyle::coloured, "coloured"},
    }};
    // A value missing from the table shows as "none".
    std::string show(IceStyle v) const {
        for (const auto& [style, name] : names)
            if (style == v) return std::string(name);
        return "none";
    }
    // Exact, case-sensitive match after trimming: "Aged" is refused.
    bool parse(std::string_view text, IceStyle& out, std::string* error) const {
        const std::string_view t = trimBlanks(text);
        for (const auto& [style, name] : names)
            if (name == t) {
                out = style;
                return true;
            }
        fail(error, "not an ice style: \"" + std::string(text) + "\" (none, aged, water, plain, coloured)");
        return false;
    }
};

// ---- field descriptors ---------------------------------------------------------------

struct StateField {
    // The console name, matched exactly by findField.
    std::string_view name;
    std::size_t entries = 0; // 0: one value; N: an array numbered 1..N
    // For an array, index is the game's index 1..N; for one value it is 0.
    std::function<std::string(const MatchState&, std::size_t index)> read;
    // Returns false on refusal, with the reason stored through the optional error pointer.
    std::function<bool(MatchState&, std::size_t index, std::string_view, std::string*)> write;
};

// Anything that is not a std::array is treated as one value.
template <typename T> struct ArrayShape { static constexpr bool isArray = false; };
template <typename T, std::size_t M> struct ArrayShape<std::array<T, M>> {
    static constexpr bool isArray = true;
    // Because entry 0 is left unused, game indices 1..N are direct subscripts; for example, a
    // std::array of 9 gives entries 1..8.
    static constexpr std::size_t entries = M - 1; // entry 0 is unused
};

// access(state) gives a reference to the field: one generic lambda serves both
// reading (const state) and writing.
template <typename Access, typename Codec>
StateField field(std::string_view name, Access access, Codec codec) {
    using Value = std::remove_cvref_t<decltype(access(std::declval<MatchState&>()))>;
    // The value type comes from calling access on a mutable MatchState and stripping const and
    // reference. if constexpr then picks the array or single-value shape at compile time.
    if constexpr (ArrayShape<Value>::isArray) {
        // access and codec are captured by value, so the lambdas stay valid after this call
        // returns. The index is not range-checked here; readStateField and writeStateField check
        // 1..entries first.
        return {name, ArrayShape<Value>::entries,
                [=](const MatchState& s, std::size_t i) { return codec.show(access(s)[i]); },
                [=](MatchState& s, std::size_t i, std::string_view text, std::string* error) {
                    return codec.parse(text, access(s)[i], error);
                }};
    } else {
        // A single value ignores the index, which callers pass as 0.
        return {name, 0, [=](const MatchState& s, std::size_t) { return codec.show(access(s)); },
                [=](MatchState& s, std::size_t, std::string_view text, std::string* error) {
                    return codec.parse(text, access(s), error);
                }};
    }
}

// Two rink fields the console has always shown as one.
// `savedPathName`: the saved path, or the side of the last scoring card.
StateField savedPathField() {
    // A set scoringCardSide wins over savedPathName when reading; writing keeps at most one of the
    // two meaningful.
    return {"savedPathName", 0,
            [](const MatchState& s, std::size_t) {
                const RinkState& r = s.rink;
                return std::string(r.scoringCardSide ? playSideText(*r.scoringCardSide) : tokenText(r.savedPathName));
            },
            [](MatchState& s, std::size_t, std::string_view text, std::string* error) {
                RinkState& r = s.rink;
                // The text is tried as a side first and only then as a path word. Writing a side
                // resets the path to none, and writing a path clears the side.
                if (const std::optional<PlaySide> side = playSideFromText(trimBlanks(text))) {
                    r.savedPathName = PathName::none;
                    r.scoringCardSide = *side;
                } else if (const std::optional<PathName> path = tokenValue<PathName>(trimBlanks(text))) {
                    r.savedPathName = *path;
                    r.scoringCardSide.reset();
                } else {
                    // Nothing is changed on refusal; both lookups failed before any member was
                    // touched.
                    fail(error, "not a side nor " + std::string(TokenWords<PathName>::what) + ": \"" +
                                    std::string(text) + "\" (PlyrTurn, CompTurn, " + tokenWordList<PathName>() + ")");
                    return false;
                }
                return true;
            }};
}

// `outOfRinkSide`: the side that last dumped the puck in, or "Finis" once the
// puck has left the rink since.
StateField outOfRinkSideField() {
    // "Finis" is shown whenever wentOutAfterDump is set, whatever dumpSide holds.
    return {"outOfRinkSide", 0,
            [](const MatchState& s, std::size_t) {
                const RinkState& r = s.rink;
                return r.wentOutAfterDump ? std::string("Finis") : std::string(playSideText(r.dumpSide));
            },
            [](MatchState& s, std::size_t, std::string_view text, std::string* error) {
                RinkState& r = s.rink;
                const std::string_view t = trimBlanks(text);
                // "Finis" must match exactly. It sets only the flag and leaves dumpSide as it was,
                // so a later read shows "Finis" until a side is written.
                if (t == "Finis") {
                    r.wentOutAfterDump = true;
                    return true;
                }
                const std::optional<PlaySide> side = playSideFromText(t);
                // The two scoring sides are valid side words but are refused here; only PlyrTurn,
                // CompTurn and na get through.
                if (!side || *side == PlaySide::playerScored || *side == PlaySide::computerScored) {
                    fail(error, "not an out-of-rink side: \"" + std::string(text) + "\" (PlyrTurn, CompTurn, Finis, na)");
                    return false;
                }
                r.dumpSide = *side;
                // Writing a side clears the flag, so the written side is what the next read shows.
                r.wentOutAfterDump = false;
                return true;
            }};
}

// One line per field: FIELD(part, name, codec). The console name is the member's
// own name, so the two can never drift apart.
#define FIELD(part, member, codec)                                                                           \
    field(                                                                                                   \
        #member, [](auto& s) -> auto& { return s.part.member; }, codec)

// The codec objects the table passes to FIELD; each generated lambda keeps its own copy.
const TextCodec asText;
const TeamNameCodec asTeamName;
const FlagCodec asFlag;
const RealCodec asReal;
const ColourCodec asColour;
const IceStyleCodec asIceStyle;
const SideCodec asSide;
const TokenCodec asToken;
const RepeatCountCodec asRepeatCount;
const WholeCodec asByte = byteRange();
const WholeCodec asInt16 = int16Range;
const WholeCodec asInt = intRange;
// Builds a per-field codec with its own bounds, as pacingTarget uses with 1..5.
constexpr CountOrNothingCodec asCountOrNothing(long long lo, long long hi) {
    return {lo, hi};
}
constexpr WholeCodec asByteIn(long long lo, long long hi) {
    return byteRange(lo, hi);
}

// THE TABLE. To let the console see a new field of MatchState, add its line here,
// in the group it belongs to. Arrays need nothing more: the entry count comes
// from the field's type.
const std::vector<StateField>& stateFields() {
    // Built once, on the first call, as a function-local static. findField returns the first line
    // with a given name, so a name listed twice only ever reaches its first line.
    static const std::vector<StateField> table{
        // program-wide: teams and the match
        FIELD(program, playerTeamName, asTeamName),
        FIELD(program, computerTeamName, asText),
        FIELD(program, homeTeamName, asText),
        FIELD(program, periodParity, asToken),
        FIELD(program, periodNumber, asByte),
        FIELD(program, playerScore, asByte),
        FIELD(program, computerScore, asByte),
        FIELD(program, homeShots, asByte),
        FIELD(program, visitorShots, asByte),
        FIELD(program, homePenalties, asByte),
        FIELD(program, visitorPenalties, asByte),
        FIELD(program, periodOver, asFlag),
        FIELD(program, scoreboardResetPending, asFlag),
        FIELD(program, resolutionTallies, asByte),
        FIELD(program, computerDiscards, asByte),
        FIELD(program, playerPowerPlayGoals, asByte),
        FIELD(program, computerPowerPlayGoals, asByte),
        FIELD(program, computerPlayStyle, asToken),
        FIELD(program, computerStyleParams, asByte),
        // program-wide: menu options
        FIELD(program, fastGame, asFlag),
        FIELD(program, computerPasses, asFlag),
        FIELD(program, pathsShownAtOnce, asFlag),
        FIELD(program, lightRunShownAtOnce, asFlag),
        FIELD(program, shrinkPlayedCards, asFlag),
        FIELD(program, cardDetailsOnHover, asFlag),
        FIELD(program, rinkDetailsOnHover, asFlag),
        FIELD(program, playerDetailsOnRink, asFlag),
        FIELD(program, iceStyle, asIceStyle),
        FIELD(program, iceColour, asColour),
        FIELD(program, cardBackToken, asToken),
        // program-wide: window-open flags
        FIELD(program, menuOpen, asFlag),
        FIELD(program, rinkOpen, asFlag),
        FIELD(program, cardTableOpen, asFlag),
        FIELD(program, cardViewerOpen, asFlag),
        FIELD(program, cardDetailsOpen, asFlag),
        FIELD(program, instructionsOpen, asFlag),
        FIELD(program, exitWindowOpen, asFlag),
        FIELD(program, bilanOpen, asFlag),
        FIELD(program, exitOrigin, asToken),
        FIELD(program, quittingAll, asFlag),
        FIELD(program, menuAnimationsOn, asFlag),
        FIELD(program, countdownOpen, asFlag),
        FIELD(program, spotPicturesOpen, asFlag),
        FIELD(program, agedIcePicturesOpen, asFlag),
        FIELD(program, colouredIcePicturesOpen, asFlag),
        FIELD(program, showRinkPending, asFlag),
        // program-wide: the pre-play show
        FIELD(program, faceOffMarker, asToken),
        FIELD(program, buttonStyle, asToken),
        // program-wide: the course of a match
        FIELD(program, hoveredCommand, asToken),
        FIELD(program, hoveredChoiceBox, asInt),
        FIELD(program, tableHockeyMode, asToken),
        // program-wide: player play and the turn
        FIELD(program, validMarksShown, asFlag),
        FIELD(program, boardAnimInterval, asInt),
        // rink: the turn and the card in play
        FIELD(rink, turnSide, asSide),
        FIELD(rink, playedCardSide, asSide),
        FIELD(rink, lastPlaySide, asSide),
        FIELD(rink, playedCardCode, asText),
        FIELD(rink, previousCardCode, asText),
        FIELD(rink, playedCardNumber, asInt16),
        FIELD(rink, cardsPlayedThisTurn, asByte),
        // rink: the puck
        FIELD(rink, puckZone, asToken),
        FIELD(rink, previousPuckZone, asToken),
        FIELD(rink, puckPlace, asToken),
        FIELD(rink, faceOffSpot, asToken),
        FIELD(rink, puckPathName, asToken),
        savedPathField(),
        FIELD(rink, periodGoals, asReal),
        FIELD(rink, periodShots, asReal),
        FIELD(rink, periodPenalties, asReal),
        // rink: deck and hands
        FIELD(rink, deckOrder, asByteIn(0, kindCount)),
        FIELD(rink, dealtCount, asByteIn(0, deckSize)),
        FIELD(rink, handCodes, asText),
        FIELD(rink, handNumbers, asByte),
        FIELD(rink, playedFlags, asFlag),
        FIELD(rink, refillDue, asFlag),
        // rink: clock and next options
        FIELD(rink, clockUnits, asByte),
        FIELD(rink, nextOptions, asInt16),
        FIELD(rink, optionsReady, asByte),
        // rink: shows, pause, the computer
        FIELD(rink, rinkShowPhase, asToken),
        FIELD(rink, pauseReason, asToken),
        FIELD(rink, boardsLight, asToken),
        FIELD(rink, computerPlayState, asToken),
        FIELD(rink, computerStyleDraw, asToken),
        // rink: discards and the stall rule
        FIELD(rink, discardPending, asFlag),
        FIELD(rink, discardMarker, asToken),
        FIELD(rink, lastDiscardCode, asText),
        FIELD(rink, discardsInPeriod, asByte),
        FIELD(rink, playerCardsPlayed, asInt),
        FIELD(rink, computerCardsPlayed, asInt),
        FIELD(rink, kindCounts, asByte),
        FIELD(rink, stallLimit, asByte),
        FIELD(rink, stallCount, asByte),
        FIELD(rink, stallPenaltyCalled, asFlag),
        FIELD(rink, stallCardCode, asText),
        FIELD(rink, talliesAtLastDiscard, asInt),
        FIELD(rink, talliesNow, asInt),
        FIELD(rink, stallRepeat, asFlag),
        FIELD(rink, playerLastDiscardCode, asText),
        FIELD(rink, computerLastDiscardCode, asText),
        // rink: penalties
        FIELD(rink, penaltyState, asToken),
        FIELD(rink, penaltyTimeMarker, asToken),
        FIELD(rink, penaltyStep, asByte),
        FIELD(rink, penaltyBlinkStep, asReal),
        FIELD(rink, penaltyHandOverDue, asFlag),
        FIELD(rink, calledPenalty, asToken),
        FIELD(rink, boxTurnMark, asToken),
        // rink: the line-up
        FIELD(rink, lineupPresent, asFlag),
        FIELD(rink, defenceRating, asByte),
        FIELD(rink, offenceRating, asByte),
        FIELD(rink, roughRating, asByte),
        FIELD(rink, wingRating, asByte),
        FIELD(rink, centreRating, asByte),
        // rink: the shuffle and the parade
        FIELD(rink, shuffleState, asToken),
        FIELD(rink, shuffleInProgress, asFlag),
        FIELD(rink, starCategory, asToken),
        FIELD(rink, promptRepeat, asRepeatCount),
        FIELD(rink, passCount, asInt16),
        FIELD(rink, passLane, asByteIn(0, 13)),
        FIELD(rink, promptType, asByteIn(0, 9)),
        // rink: dealing
        FIELD(rink, dealSlot, asByteIn(1, 16)),
        FIELD(rink, dealFrame, asByteIn(1, 8)),
        FIELD(rink, cardTipText, asText),
        FIELD(rink, goalRemarkStyle, asToken),
        FIELD(rink, lastCallOut, asByteIn(0, 30)),
        // rink: the course of a period
        FIELD(rink, soundCueName, asText),
        FIELD(rink, teammateUsed, asFlag),
        FIELD(rink, cometDirection, asToken),
        FIELD(rink, puckCarrierIcon, asInt),
        FIELD(rink, faceOffRingDirection, asToken),
        FIELD(rink, faceOffMarkerStep, asInt),
        FIELD(rink, faceOffMarkerPulse, asInt),
        FIELD(rink, refereeFrame, asInt),
        // rink: player play, the turn hand-over and the resolution case
        FIELD(rink, playAccepted, asFlag),
        FIELD(rink, validSlot, asFlag),
        FIELD(rink, discardSlot, asByteIn(0, 8)),
        FIELD(rink, discardNumber, asInt),
        FIELD(rink, discardButtonStyle, asToken),
        FIELD(rink, dragIconTag, asToken),
        FIELD(rink, discardQuestionOpen, asFlag),
        FIELD(rink, periodQuestionOpen, asFlag),
        FIELD(rink, flyStepsLeft, asByte),
        FIELD(rink, flyTargetLeft, asInt),
        FIELD(rink, flyTargetTop, asInt),
        FIELD(rink, resolutionCase, asToken),
        FIELD(rink, faceOffPhase, asToken),
        FIELD(rink, faceOffLeft, asFlag),
        FIELD(rink, faceOffCentre, asFlag),
        FIELD(rink, faceOffRight, asFlag),
        FIELD(rink, outOfRinkCause, asToken),
        outOfRinkSideField(),
        FIELD(rink, slapDeflected, asFlag),
        FIELD(rink, playVariant, asByte),
        FIELD(rink, faceOffZoomPending, asFlag),
        FIELD(rink, zoneAtLastCardEnd, asToken),
        FIELD(rink, faceOffDropTarget, asByte),
        // rink: the computer's turn as the hand-over sees it
        FIELD(rink, computerTurnArmed, asFlag),
        FIELD(rink, computerStepStarted, asFlag),
        FIELD(rink, computerUsesMates, asFlag),
        FIELD(rink, computerActed, asFlag),
        FIELD(rink, computerRefillDue, asFlag),
        FIELD(rink, cardsToSlide, asByte),
        FIELD(rink, computerSlotUsed, asFlag),
        FIELD(rink, computerRefillNeed, asByte),
        FIELD(rink, pacingTarget, asCountOrNothing(1, 5)),
        FIELD(rink, pacingTicks, asInt),
        FIELD(rink, followUpSlot, asByte),
        FIELD(rink, computerCardChosen, asFlag),
        FIELD(rink, computerDeclineToken, asToken),
        // rink: the puck animation as the hand-over drives it
        FIELD(rink, carrierDirection, asToken),
        FIELD(rink, flightStepX, asInt),
        FIELD(rink, flightStepY, asInt),
        FIELD(rink, pathStep, asInt),
        FIELD(rink, pathStartPending, asFlag),
        FIELD(rink, pathFirstPace, asInt),
        FIELD(rink, pathPace, asInt),
        FIELD(rink, pathSlowPace, asInt),
        FIELD(rink, replayMode, asToken),
        FIELD(rink, computerPathRuns, asInt),
        FIELD(rink, smallPictureFlag, asFlag),
        // rink: the player's goals of the period
        FIELD(rink, playerGoalsWithTeammate, asByte),
        FIELD(rink, playerGoalsOwn, asByte),
        // rink: the teammates
        FIELD(rink, takeItEasy, asFlag),
        FIELD(rink, mateLegalCount, asInt),
        FIELD(rink, mateLegal, asFlag),
        FIELD(rink, lastTeamRemark, asInt),
        FIELD(rink, lastMateDiscardCode, asText),
        FIELD(rink, mateDiscardStyle, asToken),
        // rink: the computer's discard
        FIELD(rink, computerDiscardShow, asToken),
        // rink: the hidden mirror labels
        FIELD(rink.mirror, LblCardName, asText),
        FIELD(rink.mirror, LblCardB4, asText),
        FIELD(rink.mirror, LblZonePuck, asText),
        FIELD(rink.mirror, LblPckB4, asText),
        FIELD(rink.mirror, LblCrdVlu, asText),
        FIELD(rink.mirror, LblWhosCard, asText),
        // The label of the last outcome: writing it writes the outcome it
        // names, none for any other text (the case of a card, say).
        StateField{"LblPuckNow", 0, [](const MatchState& s, std::size_t) { return s.rink.mirror.LblPuckNow; },
                   [](MatchState& s, std::size_t, std::string_view text, std::string*) {
                       // Never refuses: the label keeps the text verbatim, untrimmed. puckOutcome
                       // becomes the outcome that text names, or PuckOutcome::none for any other
                       // text.
                       s.rink.mirror.LblPuckNow.assign(text);
                       s.rink.puckOutcome = tokenValue<PuckOutcome>(text).value_or(PuckOutcome::none);
                       return true;
                   }},
        FIELD(rink.mirror, LblNextOps, asText),
    };
    // A reference to the static table, valid for the rest of the program.
    return table;
}

#undef FIELD

// A linear, case-sensitive scan in table order; nullptr means no such field.
const StateField* findField(std::string_view name) {
    for (const StateField& f : stateFields())
        if (f.name == name) return &f;
    return nullptr;
}

// "name" or "name(i)".
struct FieldRef {
    std::string_view name;
    // Absent when the name had no parenthesis; present, even as 0, when it had one with digits.
    std::optional<std::size_t> index;
    // False when a parenthesis was present but did not enclose a non-negative whole number.
    bool wellFormed = true;
};

// "handCodes(3)" gives handCodes with index 3, and "handCodes(0)" gives index 0, which callers
// later refuse as out of range. "handCodes(3", "handCodes()" and "handCodes(-1)" come back not
// well formed.
FieldRef splitName(std::string_view text) {
    const std::size_t open = text.find('(');
    // Without '(' the whole text is the name, and it is well formed by default.
    if (open == std::string_view::npos) return {text, std::nullopt};
    // Starts out malformed and becomes well formed only once the digits between the parentheses
    // parse.
    FieldRef ref{text.substr(0, open), std::nullopt, false};
    if (text.back() != ')') return ref;
    // The digits are taken from after '(' up to, but not including, the final ')'. For "a()" that
    // is an empty view, which parseWhole refuses.
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    const std::optional<long long> i = parseWhole(digits);
    if (!i || *i < 0) return ref;
    ref.index = static_cast<std::size_t>(*i);
    ref.wellFormed = true;
    return ref;
}

// An empty entry of a text array is written "" so that the entries still count.
constexpr std::string_view emptyEntry = "\"\"";

// Any run of whitespace separates parts, and leading or trailing blanks add nothing: "  13  37 "
// gives {"13", "37"}, while blank text gives no parts.
std::vector<std::string_view> splitOnBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

} // namespace

// Gives nullopt for a malformed or unknown name, an index on a single value, or an index outside
// 1..N. Unlike writeStateField, it carries no reason.
std::optional<std::string> readStateField(const MatchState& state, std::string_view name) {
    const FieldRef ref = splitName(name);
    const StateField* f = ref.wellFormed ? findField(ref.name) : nullptr;
    if (!f) return std::nullopt;
    if (ref.index) {
        if (f->entries == 0 || *ref.index < 1 || *ref.index > f->entries) return std::nullopt;
        return f->read(state, *ref.index);
    }
    // A single value is read with index 0, which its read function ignores.
    if (f->entries == 0) return f->read(state, 0);
    std::string out;
    for (std::size_t i = 1; i <= f->entries; ++i) {
        if (i > 1) out += ' ';
        const std::string entry = f->read(state, i);
        // An empty entry is shown as "" so that splitting the text on blanks gives back N parts.
        // For example, entries "BS" and "" read as `BS ""`.
        out += entry.empty() ? std::string(emptyEntry) : entry;
    }
    return out;
}

// Checks run in order: name form, then field, then index or entry count. The first failure is
// reported through error and nothing is written.
bool writeStateField(MatchState& state, std::string_view name, std::string_view value, std::string* error) {
    const FieldRef ref = splitName(name);
    if (!ref.wellFormed) {
        fail(error, "bad field name: \"" + std::string(name) + "\"");
        return false;
    }
    const StateField* f = findField(ref.name);
    if (!f) {
        fail(error, "unknown field: \"" + std::string(ref.name) + "\"");
        return false;
    }
    if (ref.index) {
        if (f->entries == 0) {
            fail(error, std::string(f->name) + " is not an array");
            return false;
        }
        if (*ref.index < 1 || *ref.index > f->entries) {
            fail(error, "index " + std::to_string(*ref.index) + " is out of range 1.." +
                            std::to_string(f->entries) + " for " + std::string(f->name));
            return false;
        }
        // A single entry is written straight into state; this relies on the codec leaving the
        // value alone when it refuses.
        return f->write(state, *ref.index, value, error);
    }
    if (f->entries == 0) return f->write(state, 0, value, error);

    const std::vector<std::string_view> parts = splitOnBlanks(value);
    // A count mismatch is refused before any entry is parsed, for example N-1 parts given for an
    // array of N.
    if (parts.size() != f->entries) {
        fail(error, std::string(f->name) + " wants " + std::to_string(f->entries) + " entries, got " +
                        std::to_string(parts.size()));
        return false;
    }
    // All entries or none: write into a copy and keep it only if every entry is good.
    MatchState updated = state;
    for (std::size_t i = 1; i <= f->entries; ++i) {
        // A part that is exactly "" is passed as empty text. A text entry therefore cannot hold
        // those two quote characters, and a numeric entry written "" is refused by its codec.
        const std::string_view part = parts[i - 1] == emptyEntry ? std::string_view{} : parts[i - 1];
        std::string entryError;
        // Each entry's reason is prefixed with its game index, as in "nextOptions(2): not a whole
        // number…".
        if (!f->write(updated, i, part, &entryError)) {
            fail(error, std::string(f->name) + "(" + std::to_string(i) + "): " + entryError);
            return false;
        }
    }
    // Reached only when every entry was accepted; the copy then replaces the caller's state.
    state = std::move(updated);
    return true;
}

// Names come back in table order, one per line of the table.
std::vector<std::string> stateFieldNames() {
    std::vector<std::string> names;
    names.reserve(stateFields().size());
    for (const StateField& f : stateFields())
        names.emplace_back(f.name);
    return names;
}

} // namespace rondor
