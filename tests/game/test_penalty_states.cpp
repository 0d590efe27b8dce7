// The typed states of the penalties, the discards and the hand as the console
// sees them: each field reads and writes exactly the words a script has always
// used, starts at the word it always started at, and refuses any other word.

#include "console/state_fields.h"
#include "core/match_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rondor {
namespace {

// Pairs a console field and the exact word a script writes to it with a predicate on the typed
// RinkState member that the word must produce; the same predicate later picks the starting state
// and checks the result.
struct WordCase {
    std::string_view field;
    std::string_view word;
    // The typed value the word stands for.
    std::function<bool(const RinkState&)> means;
};

// Each case is written through writeStateField into its own MatchState, then checked both ways:
// the typed member must match the predicate and readStateField must hand back the identical word,
// so a mapping that is right in one direction only fails.
TEST(PenaltyAndDiscardStates, EachWordWritesItsTypedValueAndReadsBackTheSame) {
    using R = const RinkState&;
    // An empty word is a valid value for boxTurnMark, mateDiscardStyle, goalRemarkStyle and
    // dragIconTag, where it means none, while penaltyTimeMarker and discardMarker spell none "na"
    // and discardButtonStyle spells it "NA"; letter case counts in every word.
    const std::vector<WordCase> cases{
        {"penaltyState", "finiPuni", [](R r) { return r.penaltyState == PenaltyState::none; }},
        {"penaltyState", "pyrPunis", [](R r) { return r.penaltyState == PenaltyState::player; }},
        {"penaltyState", "comPunis", [](R r) { return r.penaltyState == PenaltyState::computer; }},
        {"penaltyTimeMarker", "na", [](R r) { return r.penaltyTimeMarker == PenaltyTimeMarker::none; }},
        {"penaltyTimeMarker", "Ptygive", [](R r) { return r.penaltyTimeMarker == PenaltyTimeMarker::given; }},
        {"penaltyTimeMarker", "Ptytake", [](R r) { return r.penaltyTimeMarker == PenaltyTimeMarker::taken; }},
        {"boxTurnMark", "", [](R r) { return r.boxTurnMark == BoxTurnMark::none; }},
        {"boxTurnMark", "PyrTeamPTY", [](R r) { return r.boxTurnMark == BoxTurnMark::player; }},
        {"boxTurnMark", "ComTeamPTY", [](R r) { return r.boxTurnMark == BoxTurnMark::computer; }},
        {"calledPenalty", "ACCROCHAGE", [](R r) { return r.calledPenalty == CalledPenalty::hooking; }},
        {"calledPenalty", "TROP D'HOMMES", [](R r) { return r.calledPenalty == CalledPenalty::tooManyMen; }},
        {"discardMarker", "na", [](R r) { return r.discardMarker == DiscardMarker::none; }},
        {"discardMarker", "BURNcardP", [](R r) { return r.discardMarker == DiscardMarker::player; }},
        {"discardMarker", "BURNcardC", [](R r) { return r.discardMarker == DiscardMarker::computer; }},
        {"mateDiscardStyle", "", [](R r) { return r.mateDiscardStyle == MateDiscardStyle::none; }},
        {"mateDiscardStyle", "FirstWays",
         [](R r) { return r.mateDiscardStyle == MateDiscardStyle::firstWays; }},
        {"mateDiscardStyle", "CardWays",
         [](R r) { return r.mateDiscardStyle == MateDiscardStyle::cardWays; }},
        {"goalRemarkStyle", "", [](R r) { return r.goalRemarkStyle == GoalRemarkStyle::none; }},
        {"goalRemarkStyle", "TMM", [](R r) { return r.goalRemarkStyle == GoalRemarkStyle::withTeammate; }},
        {"goalRemarkStyle", "PGM", [](R r) { return r.goalRemarkStyle == GoalRemarkStyle::own; }},
        {"discardButtonStyle", "NA", [](R r) { return r.discardButtonStyle == DiscardButtonStyle::none; }},
        {"discardButtonStyle", "BrwnDwnUpG",
         [](R r) { return r.discardButtonStyle == DiscardButtonStyle::brownDownUp; }},
        {"discardButtonStyle", "SilverA",
         [](R r) { return r.discardButtonStyle == DiscardButtonStyle::silver; }},
        {"dragIconTag", "", [](R r) { return r.dragIconTag == DragIcon::none; }},
        {"dragIconTag", "HckyCrds", [](R r) { return r.dragIconTag == DragIcon::card; }},
        {"dragIconTag", "BckCrds", [](R r) { return r.dragIconTag == DragIcon::frame; }},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + std::string(c.word) + "\"");
        MatchState state;
        // Start from another value, so that the write is seen.
        state.rink.penaltyState = PenaltyState::computer;
        state.rink.penaltyTimeMarker = PenaltyTimeMarker::taken;
        state.rink.boxTurnMark = BoxTurnMark::computer;
        state.rink.calledPenalty = CalledPenalty::roughing;
        state.rink.discardMarker = DiscardMarker::computer;
        state.rink.mateDiscardStyle = MateDiscardStyle::cardWays;
        state.rink.goalRemarkStyle = GoalRemarkStyle::own;
        state.rink.discardButtonStyle = DiscardButtonStyle::silverUp;
        state.rink.dragIconTag = DragIcon::frame;
        // When the word's value is already the starting one, as "comPunis" against computer or
        // "BckCrds" against frame, a write that did nothing would still pass; the fields are then
        // moved to a second value that differs from every case landing here ("Ptytake" finds taken
        // and is moved to given).
        if (c.means(state.rink)) {
            state.rink.penaltyState = PenaltyState::player;
            state.rink.penaltyTimeMarker = PenaltyTimeMarker::given;
            state.rink.boxTurnMark = BoxTurnMark::player;
            state.rink.discardMarker = DiscardMarker::player;
            state.rink.mateDiscardStyle = MateDiscardStyle::firstWays;
            state.rink.goalRemarkStyle = GoalRemarkStyle::withTeammate;
            state.rink.dragIconTag = DragIcon::card;
        }
        std::string error;
        // ASSERT returns from the whole test, so one refused word skips every later case; the
        // message writeStateField left in error is printed with the failure.
        ASSERT_TRUE(writeStateField(state, c.field, c.word, &error)) << error;
        EXPECT_TRUE(c.means(state.rink));
        // readStateField must give back the very word, the empty one included, not merely some
        // word that maps to the same value.
        EXPECT_EQ(readStateField(state, c.field), std::string(c.word));
    }
}

// A default MatchState must read these words; penaltyHandOverDue and the two question flags read
// "False" and have no write cases here, and calledPenalty starts at the empty word, which none of
// the written words use.
TEST(PenaltyAndDiscardStates, APeriodStartsWithTheWordsItAlwaysStartedWith) {
    const MatchState state;
    const std::vector<std::pair<std::string_view, std::string_view>> starts{
        {"penaltyState", "finiPuni"},
        {"penaltyTimeMarker", "na"},
        {"penaltyHandOverDue", "False"},
        {"calledPenalty", ""},
        {"boxTurnMark", ""},
        {"discardMarker", "na"},
        {"mateDiscardStyle", ""},
        {"goalRemarkStyle", ""},
        {"discardButtonStyle", "NA"},
        {"dragIconTag", ""},
        {"discardQuestionOpen", "False"},
        {"periodQuestionOpen", "False"},
    };
    for (const auto& [field, word] : starts)
        EXPECT_EQ(readStateField(state, field), std::string(word)) << field;
}

TEST(PenaltyAndDiscardStates, AWordTheFieldDoesNotKnowIsRefusedWithTheWordsItKnows) {
    struct Case {
        std::string_view field, word, says;
    };
    // The says text is matched as a substring; the two long rows fix the message's form: the
    // refused word in quotes, then every accepted word in parentheses, with the empty one shown as
    // "".
    const Case cases[] = {
        {"penaltyState", "pyrpunis", "not a penalty state: \"pyrpunis\" (finiPuni, pyrPunis, comPunis)"},
        {"penaltyState", "", "not a penalty state"},
        {"penaltyTimeMarker", "Ptygiven", "not a penalty time marker"},
        {"boxTurnMark", "PyrPTY", "not a box turn mark"},
        {"calledPenalty", "Accrochage", "not a penalty's name"},
        {"discardMarker", "BURNcard", "not a discard marker"},
        {"mateDiscardStyle", "OtherWays",
         "not a teammates' discard style: \"OtherWays\" (\"\", FirstWays, CardWays)"},
        {"goalRemarkStyle", "XYZ", "not a goal remark style"},
        {"discardButtonStyle", "GoldA", "not a discard button style"},
        {"dragIconTag", "Crds", "not a drag icon"},
    };
    for (const Case& c : cases) {
        MatchState state;
        // The reading before the write lets the test prove that a refused word leaves the field as
        // it was; the dereference relies on each listed field being one readStateField knows.
        const std::string before = *readStateField(state, c.field);
        std::string error;
        EXPECT_FALSE(writeStateField(state, c.field, c.word, &error)) << c.field << " = " << c.word;
        // If the fragment is absent, find gives npos and the failure prints the whole error text.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.field << ": \"" << error << '"';
        EXPECT_EQ(readStateField(state, c.field), before) << c.field;
    }
}

} // namespace
} // namespace rondor
