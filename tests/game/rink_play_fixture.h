#pragma once
// A rink window in the middle of a period, for the tests of the player's play
// and the turn hand-over: the game, its platform in virtual time, a sound
// recorder and a seeded random source; situations are set up by writing the
// match state and the hand directly, as if the deal had just happened.

#include "cards/catalogue.h"
#include "core/rink_context.h"
#include "core/tokens.h"
#include "platform/platform.h"
#include "rules/hand_over.h"
#include "rules/options_panel_view.h"
#include "rules/player_play.h"
#include "screens/game.h"
#include "screens/rink_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rondor::testing {

class RinkPlay : public ::testing::Test {
  protected:
    static constexpr std::uint64_t seed = 20261214;

    VirtualScheduler clock;
    RecordingSoundPort sounds;
    Random random{seed};
    Platform platform{clock, random, sounds};
    Game game{platform};
    RinkWindow* rink = nullptr;

    void SetUp() override {
        ProgramState& p = game.state().program;
        p.computerTeamName = std::string(tokens::Essoreurs);
        p.homeTeamName = p.playerTeamName;
        p.periodNumber = 1;
        p.periodParity = PeriodParity::odd;
        rink = dynamic_cast<RinkWindow*>(&platform.load(RinkWindow::windowName));
        ASSERT_NE(rink, nullptr);
        rink->show();
        RinkState& r = game.state().rink;
        setTurnForSituation(r.turnSide, PlaySide::player);
        r.rinkShowPhase = RinkShowPhase::showOver;
        rink->control("PicBxPUCK").setVisible(true);
        for (int k = 1; k <= 8; ++k)
            rink->control("ImgPCards", k).setVisible(true);
        sounds.clear();
    }

    // A fresh rink and a fresh match, for the cases of a table.
    void restart() {
        platform.unload(*rink);
        platform.afterDispatch();
        game.state() = MatchState{};
        SetUp();
    }

    RinkState& r() { return game.state().rink; }
    ProgramState& p() { return game.state().program; }
    RinkContext& ctx() { return rink->context(); }
    TurnFlow& turn() { return rink->turn(); }
    PlayerPlay& play() { return rink->play(); }
    NextOptionsPanel& options() { return rink->options(); }
    Control& card(int slot) { return rink->control("imgIPyrCard", slot); }
    Control& frame(int slot) { return rink->control("ImgPCards", slot); }
    Control& banner() { return rink->control("LblPeriodOver"); }
    Control& panel() { return rink->control("FrameNextOps"); }

    // The player's eight cards, by code, dealt face up into their frames and
    // enabled; the other slots keep nothing.
    void deal(const std::array<std::string_view, 8>& codes) {
        for (int k = 1; k <= 8; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            const std::string_view code = codes[slot - 1];
            r().handCodes[slot] = std::string(code);
            r().handNumbers[slot] = cardNumberOfCode(code);
            Control& c = card(k);
            c.setPicture("card/en/" + std::to_string(kindOfCode(code)));
            c.move(frame(k).left(), frame(k).top(), frame(k).width(), frame(k).height());
            c.setVisible(true).setEnabled(true);
            frame(k).setEnabled(true);
        }
    }

    // The list of what may be played next, entries 1.. as given, the rest 0.
    void offer(const std::vector<int>& entries, int ready = 1) {
        for (int i = 1; i <= 16; ++i) {
            const auto at = static_cast<std::size_t>(i);
            r().nextOptions[at] = static_cast<std::int16_t>(at <= entries.size() ? entries[at - 1] : 0);
        }
        r().optionsReady = ready;
    }

    // The moment after the deal: the home team (the player) has the opening
    // face-off at centre ice.
    void openingFaceOff() {
        r().lastPlaySide = PlaySide::none;
        r().playedCardSide = PlaySide::none;
        r().playedCardCode = std::string(tokens::NZCI);
        r().faceOffSpot = FaceOffSpot::centreIce;
        r().puckZone = PuckZone::neutral;
        r().puckPlace = PuckPlace::none;
        r().optionsReady = 0;
        p().faceOffMarker = FaceOffMark::opening;
        turn().HandOverTurn();
    }

    void doubleClick(int slot) { platform.doubleClick(card(slot)); }

    std::vector<std::string> cues() const {
        std::vector<std::string> out;
        for (const auto& [cue, mode] : sounds.played())
            out.push_back(cue);
        return out;
    }
    bool played(std::string_view cue) const {
        const std::vector<std::string> all = cues();
        return std::find(all.begin(), all.end(), cue) != all.end();
    }
    std::array<int, 9> handNumbers() {
        std::array<int, 9> out{};
        for (int k = 1; k <= 8; ++k)
            out[static_cast<std::size_t>(k)] = r().handNumbers[static_cast<std::size_t>(k)];
        return out;
    }
};

} // namespace rondor::testing
