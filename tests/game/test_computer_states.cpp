// The computer team's typed states: the words the console reads and writes
// for each, which team is playing, and the banner's prompt that its thinking
// time waits on (never the banner's caption).

#include "console/state_fields.h"
#include "core/computer_states.h"
#include "core/rink_message.h"
#include "opponent/computer_pacing.h"
#include "rink_play_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rondor::testing {
namespace {

// ---- the console's words ---------------------------------------------------------------------------

TEST(ComputerStates, EachFieldReadsAndWritesTheGamesWords) {
    struct Case {
        std::string_view field;
        std::string_view word;
        bool (*holds)(const MatchState&);
    };
    const Case cases[] = {
        {"computerPlayState", "waiting",
         [](const MatchState& s) { return s.rink.computerPlayState == ComputerPlayState::waiting; }},
        {"computerPlayState", "Cplay",
         [](const MatchState& s) { return s.rink.computerPlayState == ComputerPlayState::choosing; }},
        {"computerStyleDraw", "AlterWays",
         [](const MatchState& s) { return s.rink.computerStyleDraw == ComputerStyle::alternate; }},
        {"computerStyleDraw", "",
         [](const MatchState& s) { return s.rink.computerStyleDraw == ComputerStyle::none; }},
        {"computerPlayStyle", "ONEway",
         [](const MatchState& s) { return s.program.computerPlayStyle == ComputerStyle::oneWay; }},
        {"computerPlayStyle", "TWOways",
         [](const MatchState& s) { return s.program.computerPlayStyle == ComputerStyle::twoWays; }},
        {"pacingTarget", "5", [](const MatchState& s) { return s.rink.pacingTarget == 5; }},
        {"pacingTarget", "1", [](const MatchState& s) { return s.rink.pacingTarget == 1; }},
        {"pacingTarget", "", [](const MatchState& s) { return s.rink.pacingTarget == 0; }},
        {"computerDeclineToken", "ComDontPlay",
         [](const MatchState& s) { return s.rink.computerDeclineToken == ComputerDecline::hand; }},
        {"computerDeclineToken", "ComTMnoPlay",
         [](const MatchState& s) { return s.rink.computerDeclineToken == ComputerDecline::mates; }},
        {"computerDeclineToken", "",
         [](const MatchState& s) { return s.rink.computerDeclineToken == ComputerDecline::none; }},
        {"computerDiscardShow", "COMPDISCARD",
         [](const MatchState& s) { return s.rink.computerDiscardShow == ComputerDiscardShow::waiting; }},
        {"computerDiscardShow", "",
         [](const MatchState& s) { return s.rink.computerDiscardShow == ComputerDiscardShow::none; }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh MatchState, and SCOPED_TRACE labels any failure with the
        // field and the word being written.
        SCOPED_TRACE(std::string(c.field) + " = \"" + std::string(c.word) + "\"");
        MatchState state;
        // Start from another value, so that the write is seen.
        state.rink.computerPlayState = ComputerPlayState::choosing;
        state.rink.computerStyleDraw = ComputerStyle::twoWays;
        state.program.computerPlayStyle = ComputerStyle::alternate;
        state.rink.pacingTarget = 3;
        state.rink.computerDeclineToken = ComputerDecline::hand;
        state.rink.computerDiscardShow = ComputerDiscardShow::waiting;
        // The preset at the top already holds choosing, which is what "Cplay" means, so it is
        // flipped to waiting here; otherwise the case would pass even if the write were ignored.
        if (c.word == "Cplay") state.rink.computerPlayState = ComputerPlayState::waiting;
        // The same reason as for "Cplay": "ComDontPlay" means hand, which the preset already
        // holds, so mates is put there first.
        if (c.word == "ComDontPlay") state.rink.computerDeclineToken = ComputerDecline::mates;
        // The same reason again: "COMPDISCARD" means waiting, the preset's value, so none is put
        // there first.
        if (c.word == "COMPDISCARD") state.rink.computerDiscardShow = ComputerDiscardShow::none;
        std::string error;
        // ASSERT ends the test at the first refused write and prints the error text that
        // writeStateField filled in.
        ASSERT_TRUE(writeStateField(state, c.field, c.word, &error)) << error;
        EXPECT_TRUE(c.holds(state));
        // Reading the field back must give exactly the word that was written, "" included, so each
        // word and its typed value map both ways.
        EXPECT_EQ(readStateField(state, c.field), c.word);
    }
}

TEST(ComputerStates, AWordTheFieldDoesNotKnowIsRefusedWithTheWordsItKnows) {
    struct Case {
        std::string_view field;
        std::string_view word;
        std::string_view says;
    };
    // says is a piece of the expected error, matched anywhere in it. The cases show that matching
    // is case-sensitive ("cplay") and that pacingTarget takes only 1..5 or nothing, so "6", "0"
    // and "two" are all refused.
    const Case cases[] = {
        {"computerPlayState", "cplay", "not a computer play state: \"cplay\" (waiting, Cplay)"},
        {"computerStyleDraw", "Alter", "(\"\", ONEway, TWOways, AlterWays)"},
        {"computerPlayStyle", "THREEways", "not a computer discard style"},
        {"pacingTarget", "6", "not a count: \"6\" (1..5 or nothing)"},
        {"pacingTarget", "0", "not a count"},
        {"pacingTarget", "two", "not a count"},
        {"computerDeclineToken", "ComPlay", "(\"\", ComDontPlay, ComTMnoPlay)"},
        {"computerDiscardShow", "YES", "not a computer discard show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::string(c.word));
        MatchState state;
        // The word read before the write records the default, so the last check proves that a
        // refused write leaves the field as it was.
        const auto before = readStateField(state, c.field);
        std::string error;
        EXPECT_FALSE(writeStateField(state, c.field, c.word, &error));
        // find gives npos when says is absent; the full error is printed on failure.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(readStateField(state, c.field), before);
    }
}

// ---- which team ------------------------------------------------------------------------------------------

TEST(ComputerStates, EveryComputerTeamIsFoundByItsNameAndNoOtherNameIs) {
    // Each name in tokens::computerTeams must give back an id, and that id's name must be the same
    // string, so the lookup works both ways.
    for (std::string_view name : tokens::computerTeams) {
        const std::optional<ComputerTeamId> team = computerTeamOf(name);
        ASSERT_TRUE(team.has_value()) << name;
        EXPECT_EQ(computerTeamName(*team), name);
    }
    // The lookup is exact. The default player team name, "Essoreurs" padded with spaces, the same
    // name in lower case, and the empty string all find no computer team.
    for (std::string_view other :
         {std::string_view(tokens::defaultPlayerTeamName), std::string_view("Essoreurs  "),
          std::string_view("essoreurs"), std::string_view("")})
        EXPECT_FALSE(computerTeamOf(other).has_value()) << '"' << other << '"';
}

// ---- the prompt on the banner ----------------------------------------------------------------------------

class ComputerPrompt : public RinkPlay {
  protected:
    // message() reaches the banner through the fixture's context, so the tests drive the same
    // RinkMessage that the computer's pacing checks.
    RinkMessage& message() { return ctx().message(); }
};

TEST_F(ComputerPrompt, TheBannerPromptsTheSideWhoseTeamItNamedUntilAnotherTextIsWritten) {
    p().computerTeamName = std::string(tokens::VasksJouteurs);
    message().showPrompt(p().computerTeamName, colours::black);
    // A prompt that names the computer team's name counts for the computer side only.
    EXPECT_TRUE(message().prompts(PlaySide::computer));
    EXPECT_FALSE(message().prompts(PlaySide::player));
    // Hidden, it still says so: the thinking time hides it and goes on counting.
    banner().setVisible(false);
    EXPECT_TRUE(message().prompts(PlaySide::computer));

    // Prompting with the player's team name moves the prompt over to the player side.
    message().showPromptText(p().playerTeamName);
    EXPECT_TRUE(message().prompts(PlaySide::player));
    EXPECT_FALSE(message().prompts(PlaySide::computer));

    // Each writer is one other way of putting text on the banner; every one of them must end the
    // prompt.
    struct Writer {
        const char* what;
        void (*write)(RinkMessage&);
    };
    const Writer writers[] = {
        {"a message", [](RinkMessage& m) { m.show("Les joueurs sont pas prêts"); }},
        {"a hidden message", [](RinkMessage& m) { m.write("Les joueurs sont pas prêts"); }},
        {"a text that keeps the follow-up",
         [](RinkMessage& m) { m.showText(" une PUNITION  est attribuée"); }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        // The computer's prompt is written again and checked before each writer, so the false
        // result that follows comes from that writer alone.
        message().showPromptText(p().computerTeamName);
        ASSERT_TRUE(message().prompts(PlaySide::computer));
        w.write(message());
        EXPECT_FALSE(message().prompts(PlaySide::computer));
    }

    // The team changes its name in the menu: the banner no longer names it.
    message().showPromptText(p().computerTeamName);
    // prompts compares against the team's name as it is when asked, not as it was when the prompt
    // was shown.
    p().computerTeamName = std::string(tokens::Essoreurs);
    EXPECT_FALSE(message().prompts(PlaySide::computer));
}

TEST_F(ComputerPrompt, TheThinkingTimeCountsOnlyWhileTheBannerPromptsTheComputer) {
    // After its own penalty shot the computer waits five ticks of a second.
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().playedCardNumber = cards::PST;
    r().playedCardSide = PlaySide::computer;
    r().computerTurnArmed = true;
    r().cardsPlayedThisTurn = 1;
    rink->computer().PromptComputerTurn();
    // One second gives one tick.
    clock.advance(1000);
    ASSERT_EQ(r().pacingTicks, 1);

    // Another text takes the banner: the wait stands still.
    message().show("Les joueurs sont pas prêts");
    // With another text on the banner, three seconds pass without a tick.
    clock.advance(3000);
    EXPECT_EQ(r().pacingTicks, 1);
    // The prompt's words written into the caption from outside are not a prompt.
    banner().setCaption("JOUÉZ, " + p().computerTeamName);
    clock.advance(3000);
    EXPECT_EQ(r().pacingTicks, 1);
    // The target stays at 5 while the wait stands still, so the wait can resume instead of
    // starting over.
    EXPECT_EQ(r().pacingTarget, 5);

    // The prompt again: the wait goes on from where it stood, and its fifth tick starts the step.
    message().showPromptText(p().computerTeamName);
    clock.advance(3000);
    // Resumed: three more seconds add three ticks, 1 + 3 = 4.
    EXPECT_EQ(r().pacingTicks, 4);
    clock.advance(1000);
    // The fifth tick clears the target to 0 and turns TimerCompSlow off as the computer's step
    // begins.
    EXPECT_EQ(r().pacingTarget, 0) << "the fifth tick starts the step";
    EXPECT_FALSE(rink->timer("TimerCompSlow").enabled());
}

} // namespace
} // namespace rondor::testing
