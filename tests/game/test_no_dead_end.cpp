// No card the next options offer leaves the match without a way on. From the
// opening face-off, every card the options offer is played, by the player or
// (for its answers) by the computer, a few plays deep, over every state so
// reached; after each play a side is always to play: the player with a list
// of options or new cards to take, or the computer thinking or taking cards.

#include "cards/catalogue.h"
#include "rink_play_fixture.h"
#include "rules/card_outcome.h"
#include "rules/next_options.h"

#include <deque>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace rondor::testing {
namespace {

struct Move {
    bool computer;
    int card;
};
using Line = std::vector<Move>;

class NoDeadEnd : public RinkPlay {
  protected:
    // The opening face-off of a fresh period, the same draws every time.
    void fresh() {
        restart();
        random.seed(walkSeed);
        openingFaceOff();
    }
    std::uint64_t walkSeed = seed;

    std::vector<int> legal(const NextOptions& list) {
        std::set<int> cards;
        for (int i = 1; i <= 10; ++i)
            if (const int c = list.entries[static_cast<std::size_t>(i)];
                isCardNumber(c) && c != periodCardNumber)
                cards.insert(c);
        return {cards.begin(), cards.end()};
    }

    std::vector<int> playerOptions() {
        NextOptions now;
        for (int i = 1; i <= 16; ++i)
            now.entries[static_cast<std::size_t>(i)] = r().nextOptions[static_cast<std::size_t>(i)];
        return legal(now);
    }

    // The computer's answers once the player gives the play away.
    std::vector<int> computerOptions() {
        NextOptionsInput in = options().input();
        in.turnSide = PlaySide::computer;
        in.current = NextOptions{};
        return legal(BuildNextOptions(in));
    }

    // A goal: the show runs on until the side that conceded is to face off.
    bool goalUnderWay() {
        const RinkState& st = r();
        return st.turnSide == PlaySide::playerScored || st.turnSide == PlaySide::computerScored;
    }
    void waitForPlay() {
        clock.advance(10000);
        for (int s = 0; s < 60 && goalUnderWay(); ++s)
            clock.advance(1000);
    }

    void playerPlays(int card) {
        deal({codeOfCardNumber(card), "FO", "FO", "FO", "FO", "FO", "FO", "FO"});
        doubleClick(1);
        waitForPlay();
    }

    // The computer plays its answer as its turn driver does once it has chosen.
    void computerPlays(int card) {
        play().EndPlayerTurn();
        rink->timer("TimerCompSlow").stop();
        RinkState& st = r();
        setTurnForSituation(st.turnSide, PlaySide::computer);
        st.computerTurnArmed = true;
        st.computerStepStarted = true;
        st.cardsPlayedThisTurn = 1;
        st.previousCardCode = st.playedCardCode;
        st.playedCardCode = std::string(codeOfCardNumber(card));
        st.playedCardNumber = static_cast<std::int16_t>(card);
        st.playedCardSide = PlaySide::computer;
        turn().ResolvePlayedCard();
        waitForPlay();
    }

    bool replay(const Line& line) {
        fresh();
        for (const Move& m : line) {
            if (m.computer)
                computerPlays(m.card);
            else
                playerPlays(m.card);
            if (!wayOn().empty()) return false;
        }
        return true;
    }

    std::string key() {
        const RinkState& st = r();
        std::ostringstream k;
        k << st.playedCardCode << '|' << st.previousCardCode << '|' << tokenText(st.puckZone) << '|' << tokenText(st.puckPlace)
          << '|' << st.faceOffLeft << st.faceOffCentre << st.faceOffRight << '|' << st.lastPlaySide << '|'
          << st.turnSide << '|' << (st.scoringCardSide ? playSideText(*st.scoringCardSide) : tokenText(st.savedPathName)) << '|'
          << tokenText(st.faceOffSpot) << '|' << tokenText(st.resolutionCase)
          << '|' << st.cardsPlayedThisTurn.value() << '|' << tokenText(st.previousPuckZone);
        return k.str();
    }

    // A side is to play, with something to do.
    std::string wayOn() {
        const RinkState& st = r();
        if (st.turnSide == PlaySide::player) {
            if (st.optionsReady != 0 || st.refillDue) return "";
            return "the player's turn without options or new cards";
        }
        if (st.turnSide == PlaySide::computer) {
            // Its pace, its refill, or (while a penalty runs) the display and
            // the turns in the box, or a face-off's drop carry it on.
            for (const char* t : {"TimerCompSlow", "TimerPTY", "TimerRechaud", "TimerPTY2", "TimerSzeCrdA"})
                if (rink->timer(t).running()) return "";
            if (st.computerRefill.order != RefillOrder::none) return "";
            return "the computer's turn with nothing running";
        }
        return "turnSide " + std::string(playSideText(st.turnSide));
    }

    static std::string describe(const Line& line) {
        std::string s = "FO";
        for (const Move& m : line)
            s += std::string(m.computer ? " c:" : " p:") + std::string(codeOfCardNumber(m.card));
        return s;
    }
};

TEST_F(NoDeadEnd, EveryOfferedCardLeavesASideToPlay) {
    constexpr std::size_t depth = 6;
    std::set<std::string> seen;
    std::map<std::string, int> withoutBranch; // "card in case after card" -> times
    int plays = 0;
    // Three runs of draws: the same card may send the puck elsewhere.
    for (const std::uint64_t s : {seed, seed + 1, seed + 2}) {
        walkSeed = s;
        std::deque<Line> todo{Line{}};
        while (!todo.empty()) {
            const Line line = todo.front();
            todo.pop_front();
            ASSERT_TRUE(replay(line)) << describe(line) << ": " << wayOn();
            if (!seen.insert(key()).second || line.size() >= depth) continue;
            std::vector<Move> moves;
            // The player plays only on his turn (a penalty card of his own can
            // give the turn away); the computer answers once he has played.
            const bool playerToPlay = r().turnSide == PlaySide::player;
            if (playerToPlay)
                for (int c : playerOptions())
                    moves.push_back({false, c});
            if (playerToPlay && !line.empty() && r().cardsPlayedThisTurn > 0)
                for (int c : computerOptions())
                    moves.push_back({true, c});
            for (const Move& m : moves) {
                Line next = line;
                next.push_back(m);
                ASSERT_TRUE(replay(line));
                const std::string before = std::string(r().playedCardCode);
                if (m.computer)
                    computerPlays(m.card);
                else
                    playerPlays(m.card);
                ++plays;
                if (!m.computer) {
                    ASSERT_EQ(r().handNumbers[1], playedSlotMark)
                        << describe(next) << ": an offered card was refused";
                }
                if (!hasBranch(m.card, r().resolutionCase) && !isPenaltyFamily(m.card))
                    ++withoutBranch[std::string(codeOfCardNumber(m.card)) + " in " + std::string(tokenText(r().resolutionCase)) +
                                    " after " + before];
                EXPECT_EQ(wayOn(), "") << describe(next);
                todo.push_back(next);
            }
        }
    }
    EXPECT_GT(plays, 500);
    std::cout << plays << " plays from " << seen.size()
              << " states; offered without a branch in their case:\n";
    for (const auto& [what, times] : withoutBranch)
        std::cout << "  " << what << " (" << times << ")\n";
}

} // namespace
} // namespace rondor::testing
