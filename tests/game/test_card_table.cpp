// The card table and the card detail window: the lists of what may follow each
// card are what the match offers, the clicks and the three boxes, the blinking
// caption of the details window (which stays closed once the player closed it),
// the figures round the card, and the way back to the menu or to the paused match.

#include "art/picture_catalogue.h"
#include "cards/catalogue.h"
#include "console/console.h"
#include "core/tokens.h"
#include "core/window_names.h"
#include "game_rig.h"
#include "rink/path_table.h"
#include "rules/next_options.h"
#include "rules/options_panel_view.h"
#include "screens/card_details_window.h"
#include "screens/card_table_window.h"
#include "typed_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rondor::testing {
namespace {

using namespace card_table;

// TableRig adds to GameRig the steps that reach the card table, either from the menu or from a
// paused match, and short accessors for the menu, table and details windows. Each step returns an
// AssertionResult, so a test can ASSERT_TRUE it and the message names the stage that failed.
struct TableRig : GameRig {
    // The seed is passed to GameRig unchanged. Most tests take the default of 3; the way-back test
    // uses 5 and the console test sets its own.
    explicit TableRig(std::uint64_t seed = 3) : GameRig(seed) {}

    // The program started and the agreement given: the main menu is up.
    ::testing::AssertionResult toMenu() {
        // The start window is looked up only after the clock has run 15000 ms. Both of its clicks
        // must be delivered, agreement first, before the 3500 ms wait after which the menu must
        // exist and be visible.
        game.start();
        clock.advance(15000);
        Window& start = *platform.find(window_names::start);
        if (platform.click(start.control("Option1Agree")) != InputResult::Delivered ||
            platform.click(start.control("LblLtsPlay")) != InputResult::Delivered)
            return ::testing::AssertionFailure() << "the start window did not take the agreement";
        clock.advance(3500);
        // menu() is tested for null before visible() is called, so a missing menu fails the
        // assertion rather than dereferencing nothing.
        if (!menu() || !menu()->visible()) return ::testing::AssertionFailure() << "no menu";
        return ::testing::AssertionSuccess();
    }
    // The left-top face-off circle of the menu.
    ::testing::AssertionResult openTable() {
        // Index 3 of the ShpHotSpot array is the circle that opens the table. The table is checked
        // only after afterDispatch has run the work the click queued.
        if (platform.click(menu()->control("ShpHotSpot", 3)) != InputResult::Delivered)
            return ::testing::AssertionFailure() << "the hot spot did not take the click";
        platform.afterDispatch();
        if (!table() || !table()->visible()) return ::testing::AssertionFailure() << "no card table";
        return ::testing::AssertionSuccess();
    }
    // A match paused from the rink's menu strip, its menu up.
    ::testing::AssertionResult pauseMatch() {
        // enter() returns an empty string on success and otherwise a reason, which becomes the
        // failure message.
        if (const std::string stop = enter(); !stop.empty()) return ::testing::AssertionFailure() << stop;
        p().lightRunShownAtOnce = true;
        // Waits up to 60000 ms of rig time until the rink window exists and the named control is
        // both shown and enabled. The rink test comes first, so c(n) is reached only once the rink
        // is there.
        auto shown = [&](const char* n) {
            return advanceUntil([&] { return platform.find(window_names::rink) && c(n).shown() && c(n).enabled(); },
                                60000);
        };
        // Shuffle, deal, then the menu strip: each click is tried only once its control is ready,
        // and a failure at any stage names that stage.
        if (!shown("LblShuffle") || platform.click(c("LblShuffle")) != InputResult::Delivered)
            return ::testing::AssertionFailure() << "no shuffle";
        if (!shown("lblPlayerDeal") || platform.click(c("lblPlayerDeal")) != InputResult::Delivered)
            return ::testing::AssertionFailure() << "no deal";
        // The strip's control is index 1 of ImgMenuezX2. It must be enabled while the rink is
        // visible before the click that pauses the match.
        if (!advanceUntil([&] { return rink().visible() && c("ImgMenuezX2", 1).enabled(); }, 60000) ||
            platform.click(c("ImgMenuezX2", 1)) != InputResult::Delivered)
            return ::testing::AssertionFailure() << "the menu strip did not take the click";
        platform.afterDispatch();
        // Success needs all three: the rink's pauseReason is forMenu, the menu window exists, and
        // it is visible.
        if (r().pauseReason != PauseReason::forMenu || !menu() || !menu()->visible())
            return ::testing::AssertionFailure() << "not paused";
        return ::testing::AssertionSuccess();
    }

    Window* menu() { return platform.find(window_names::menu); }
    Window* table() { return platform.find(window_names::cardTable); }
    Window* details() { return platform.find(window_names::cardDetails); }
    // t() reaches a control of the card table by dereferencing table(), so it is used only while
    // the table is loaded. A name alone picks a single control; an index picks one control of an
    // array.
    Control& t(const std::string& name, int index = -1) { return table()->control(name, index); }
    // Returns the delivery result of the click itself, but only after afterDispatch has applied
    // the click's effects, so the caller can check both at once.
    InputResult click(const std::string& name, int index = -1) {
        const InputResult r = platform.click(t(name, index));
        platform.afterDispatch();
        return r;
    }
};

// ---- the lists ----------------------------------------------------------------------------

// What a list on the table says of each card it names: the zones of the side to
// play where it is offered (all three when the line names none), and whether
// it depends on the play before.
struct Listed {
    // Index 0 is the offensive zone, 1 defensive and 2 neutral, the order show() prints them in
    // and the order of SideZone used elsewhere.
    std::array<bool, 3> zones{};
    bool depends = false;
};
using ListedCards = std::map<int, Listed>;

// "CHK[off def neut *]": the card, its zones and a star when it depends on the play before.
std::string show(const ListedCards& cards) {
    // A std::map walks the cards in ascending number, so two ListedCards with the same content
    // print the same string however they were built. That lets tests compare lists with EXPECT_EQ
    // and read any difference. For example, zones {false, true, false} with depends set print as
    // "CODE[ def *] ".
    std::string out;
    for (const auto& [card, l] : cards) {
        out += std::string(codeOfCardNumber(card)) + "[";
        out += l.zones[0] ? "off" : "";
        out += l.zones[1] ? " def" : "";
        out += l.zones[2] ? " neut" : "";
        out += l.depends ? " *] " : "] ";
    }
    return out;
}

// Reads a column of the strip as the player does, line by line.
ListedCards readColumn(const std::string& text) {
    // Each line is a name, optionally followed by a remark that starts at the first " (". When
    // there is no remark, substr with npos takes the whole line as the name.
    ListedCards out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t open = line.find(" (");
        const std::string name = line.substr(0, open);
        const std::string remark = open == std::string::npos ? "" : line.substr(open);
        Listed l;
        bool anyZone = false;
        for (std::size_t z = 0; z < 3; ++z)
            if (remark.find(zoneRemarks[z]) != std::string::npos) l.zones[z] = anyZone = true;
        if (!anyZone) l.zones = {true, true, true};
        // A line depends on the play before if dependsRemark appears anywhere in its remark,
        // whichever zones it names.
        l.depends = remark.find(dependsRemark) != std::string::npos;
        std::vector<int> cards;
        // The penalty group line stands for every card from firstPenaltyNumber through
        // lastPenaltyNumber, inclusive, and gives them all the same zones and flag.
        if (name == penaltyGroup) {
            for (int c = firstPenaltyNumber; c <= lastPenaltyNumber; ++c)
                cards.push_back(c);
        } else {
            // Any other name is looked up in names; its position plus one is the kind number. An
            // unknown name records a failure and adds no card.
            const auto it = std::find(names.begin(), names.end(), name);
            EXPECT_NE(it, names.end()) << "a line names no card: " << line;
            if (it != names.end()) cards.push_back(cardNumberOfKind(static_cast<int>(it - names.begin()) + 1));
        }
        for (int c : cards) {
            // A card reached twice, for example once by name and once through the penalty group,
            // fails; the later line's Listed is kept.
            EXPECT_EQ(out.count(c), 0u) << "listed twice: " << line;
            out[c] = l;
        }
    }
    return out;
}

// What the match's own option panel offers the player after `card`, situation
// by situation, gathered the way a list reads.
ListedCards offeredInMatch(TableRig& rig, int card, bool followUp) {
    // Drives the match's own panel: each situation from optionSituations is copied into the live
    // rink state, BuildNextOptions runs, and slots 1 to 10 of nextOptions are read back.
    RinkState& r = rig.r();
    NextOptionsPanel& panel = rig.game.rink()->options();
    // seen counts, per card, how many situations in each zone offered it. situations counts the
    // situations per zone that offered anything at all.
    std::map<int, std::array<int, 3>> seen; // situations per zone that offered the card
    std::array<int, 3> situations{};
    for (const OptionSituation& s : optionSituations(card, followUp)) {
        const NextOptionsInput& in = s.input;
        r.playedCardNumber = static_cast<std::int16_t>(in.playedCardNumber);
        // An empty previous card code is written as tokens::na into the rink state.
        r.previousCardCode = in.previousCardCode.empty() ? std::string(tokens::na) : std::string(in.previousCardCode);
        setTurnForSituation(r.turnSide, in.turnSide);
        r.lastPlaySide = in.lastPlaySide;
        // Every situation must carry a puck zone. The previous zone falls back to neutral when the
        // situation gives none.
        r.puckZone = *in.puckZone;
        r.previousPuckZone = in.previousPuckZone.value_or(PuckZone::neutral);
        r.puckPlace = in.puckPlace;
        // The live state takes PathName::NoPuckMove where the input says PathName::none.
        r.puckPathName = in.puckPathName == PathName::none ? PathName::NoPuckMove : in.puckPathName;
        r.savedPathName = in.savedPathName;
        rig.p().periodParity = in.periodParity;
        // The input's penalty state text must name a PenaltyState, or value() throws.
        r.penaltyState = tokenValue<PenaltyState>(in.penaltyState).value();
        r.penaltyStep = in.penaltyStep;
        // Any computer play state other than the waiting token is set as choosing.
        r.computerPlayState = in.computerPlayState == tokens::waiting ? ComputerPlayState::waiting
                                                                      : ComputerPlayState::choosing;
        r.computerStepStarted = in.computerStepStarted;
        // ImgJoueurLeft is applied to the rink's ImgJoueur control, not to the rink state.
        rig.c("ImgJoueur").setLeft(in.ImgJoueurLeft);
        r.optionsReady = 0;
        panel.BuildNextOptions();
        std::set<int> offered;
        for (int i = 1; i <= 10; ++i)
            if (r.nextOptions[static_cast<std::size_t>(i)] != 0) offered.insert(r.nextOptions[static_cast<std::size_t>(i)]);
        // Where nothing at all is offered the match never is after the card.
        if (offered.empty()) continue;
        // A situation's zone doubles as the index into the per-zone arrays, which relies on
        // SideZone values running 0 to 2.
        const std::size_t z = static_cast<std::size_t>(s.zone);
        ++situations[z];
        for (int c : offered)
            ++seen[c][z];
    }
    ListedCards out;
    // A card is listed in a zone if any situation there offered it. It depends if, in some zone,
    // it was offered in some but not all of that zone's situations. For example, offered in 3 of 4
    // offensive situations gives off true and depends true; offered in all 4 gives off true and
    // depends false unless another zone is partial.
    for (const auto& [c, counts] : seen) {
        Listed l;
        for (std::size_t z = 0; z < 3; ++z) {
            l.zones[z] = counts[z] > 0;
            l.depends = l.depends || (counts[z] > 0 && counts[z] < situations[z]);
        }
        out[c] = l;
    }
    return out;
}

TEST(CardTableLists, EveryCardListsWhatTheMatchOffersThePlayer) {
    // Runs inside a match so the rink and its option panel exist. The table is loaded and shown
    // directly rather than opened through the menu.
    TableRig rig(3);
    ASSERT_EQ(rig.enter(), "");
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.platform.find(window_names::rink) != nullptr; }, 20000));
    Window& table = rig.platform.load(window_names::cardTable);
    table.show();
    // Box index position shows the card of kind position + 1, and the click must leave that index
    // in ImgDSHlte's tag.
    for (int position = 0; position < positions; ++position) {
        const int card = cardNumberOfKind(position + 1);
        SCOPED_TRACE(std::string(codeOfCardNumber(card)));
        ASSERT_EQ(rig.click("ImgBxChoix", position), InputResult::Delivered);
        EXPECT_EQ(rig.t("ImgDSHlte").tag(), std::to_string(position));
        // Under what the card means, if it says so, its list.
        const Description d = describe(position);
        // Checks that the column starts with the note, then drops the note and the one character
        // after it. With an empty note the whole column is kept, and std::min keeps substr in
        // range when the column is shorter than the note.
        auto list = [](const std::string& column, const std::string& note) {
            EXPECT_EQ(column.substr(0, note.size()), note);
            return column.substr(std::min(column.size(), note.empty() ? 0 : note.size() + 1));
        };
        // The centre column is compared with what the match offers when the player played before
        // (follow-ups), and the right column with what it offers after the computer's play
        // (answers).
        EXPECT_EQ(show(readColumn(list(rig.t("LblDcrptnNext").caption(), d.followUpNote))),
                  show(offeredInMatch(rig, card, true)))
            << "follow-ups";
        EXPECT_EQ(show(readColumn(list(rig.t("LblDcrptnAnswer").caption(), d.answerNote))),
                  show(offeredInMatch(rig, card, false)))
            << "answers";
    }
    // A few lines as a player reads them.
    rig.click("ImgBxChoix", kindOfCode("SCRS") - 1);
    EXPECT_EQ(rig.t("LblDcrptnNext").caption(), "Mise au Jeu");
    EXPECT_EQ(rig.t("LblDcrptnAnswer").caption(), "Mise au Jeu");
    EXPECT_EQ(rig.t("LblDcrptnName").caption(), "Comptes");
    EXPECT_EQ(rig.t("LblDcrptnCopies").caption(), "7");
    rig.click("ImgBxChoix", kindOfCode("PTYHK") - 1);
    EXPECT_EQ(rig.t("LblDcrptnName").caption(), "Punition");
    EXPECT_EQ(rig.t("LblDcrptnCopies").caption(), "6");
    rig.click("ImgBxChoix", kindOfCode("RCVR") - 1);
    // The answers after RCVR hold the single shared penalty line, which is checked here by its
    // text.
    EXPECT_NE(rig.t("LblDcrptnAnswer").caption().find("Carte PUNITION"), std::string::npos)
        << "the six penalties share one line";
}

// The cards that change the course of play say what they mean, above what
// may follow them: the period card, and each of the six penalties.
TEST(CardTableLists, ThePenaltiesAndThePeriodCardSayWhatTheyMean) {
    TableRig rig;
    ASSERT_TRUE(rig.toMenu());
    ASSERT_TRUE(rig.openTable());
    // centre holds words expected in LblDcrptnNext and right holds words expected in
    // LblDcrptnAnswer. Each is found by substring search, so neither order nor line matters.
    struct Case {
        const char* code;
        std::vector<const char*> centre, right;
    };
    // The six penalty cases share the same expected words; only PRD has its own.
    const std::vector<const char*> penaltyCentre{"deux tours", "mise au jeu", "Contre l'adversaire"};
    const std::vector<const char*> penaltyRight{"deux tours", "Obstruction", "trébucher", "accrochage",
                                                "échappée", "lancer de punition", "Mise au Jeu"};
    const Case cases[] = {
        {"PRD", {"buts sont comptés"}, {"brassées de nouveau", "mise au jeu en zone neutre"}},
        {"PTYCC", penaltyCentre, penaltyRight}, {"PTYELB", penaltyCentre, penaltyRight},
        {"PTYHK", penaltyCentre, penaltyRight}, {"PTYINT", penaltyCentre, penaltyRight},
        {"PTYRGH", penaltyCentre, penaltyRight}, {"PTYTRP", penaltyCentre, penaltyRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(rig.click("ImgBxChoix", kindOfCode(c.code) - 1), InputResult::Delivered);
        const std::string centre = rig.t("LblDcrptnNext").caption();
        const std::string right = rig.t("LblDcrptnAnswer").caption();
        for (const char* words : c.centre)
            EXPECT_NE(centre.find(words), std::string::npos) << words << " in: " << centre;
        for (const char* words : c.right)
            EXPECT_NE(right.find(words), std::string::npos) << words << " in: " << right;
    }
}

// The situations the table goes through are all the ones the tables tell apart:
// however the play before went, what the tables offer is on the table's lists.
TEST(CardTableLists, NoSituationOffersACardTheTableDoesNotList) {
    // Needs no rig: the free BuildNextOptions runs on a grid of inputs for every card, both as a
    // follow-up and as an answer. The grid's previous cards are every card code plus tokens::na
    // for no play before.
    std::vector<std::string_view> before{tokens::na};
    for (const CardKind& k : cardKinds)
        before.push_back(k.code);
    // The paths are NoPuckMove plus the name of every row in paths::pathRows.
    std::vector<PathName> paths{PathName::NoPuckMove};
    for (const paths::PathRow& row : paths::pathRows)
        paths.push_back(row.name);
    const std::string_view places[] = {tokens::LeftPck, tokens::RghtPck, tokens::PckNZ, tokens::OutRink};
    const std::string_view zones[] = {tokens::LEFTzone, tokens::NEUTzone, tokens::RIGHTzone};

    for (int card = firstCardNumber; card <= lastCardNumber; ++card)
        for (bool followUp : {true, false}) {
            SCOPED_TRACE(std::string(codeOfCardNumber(card)) + (followUp ? " follow-up" : " answer"));
            const OptionsAfterCard listed = optionsAfterCard(card);
            const auto& list = followUp ? listed.followUps : listed.answers;
            // missing counts the failures for this card and role. Only the first three are
            // reported, to keep the output readable.
            int missing = 0;
            auto check = [&](const NextOptionsInput& in, SideZone zone) {
                const NextOptions built = BuildNextOptions(in);
                // Slots 1 to 10 hold the offers and 0 marks an empty slot; slot 0 is never read.
                for (int i = 1; i <= 10; ++i) {
                    const int offered = built.entries[static_cast<std::size_t>(i)];
                    if (offered == 0) continue;
                    const auto it = std::find_if(list.begin(), list.end(),
                                                 [&](const OfferedCard& o) { return o.card == offered; });
                    // A failure is either a card missing from the list, or a card that is listed
                    // but not for this zone.
                    if (it == list.end() || !it->inZone[static_cast<std::size_t>(zone)]) {
                        if (++missing <= 3)
                            ADD_FAILURE() << codeOfCardNumber(offered) << " offered after " << in.previousCardCode
                                          << " / " << tokenText(in.puckPathName) << " / " << tokenText(in.savedPathName) << " / "
                                          << tokenText(in.puckPlace) << " from " << wordOf(in.previousPuckZone);
                    }
                }
            };
            for (SideZone zone : {SideZone::Offensive, SideZone::Defensive, SideZone::Neutral}) {
                NextOptionsInput base;
                base.playedCardNumber = card;
                base.turnSide = PlaySide::player;
                // Everything else is the same for every check: the player's turn, an odd period,
                // the puck placed right, the penalty finished and the computer waiting. Only
                // lastPlaySide separates a follow-up (the player played last) from an answer (the
                // computer did).
                base.lastPlaySide = followUp ? PlaySide::player : PlaySide::computer;
                base.periodParity = PeriodParity::odd;
                // The puck zone is taken from the player's side in an odd period; the optional
                // returned by puckZoneFor is dereferenced.
                base.puckZone = *puckZoneFor(zone, PlaySide::player, PeriodParity::odd);
                base.puckPlace = PuckPlace::right;
                base.penaltyState = tokens::finiPuni;
                base.computerPlayState = tokens::waiting;
                // For each previous code there are three separate sweeps rather than one full
                // product. First every current path; then every saved path at five ImgJoueurLeft
                // values with no current move; then 4 places by 3 earlier zones by 2 penalty
                // steps, 24 checks, with no saved path. With P paths that makes P + 5P + 24 checks
                // per code.
                for (std::string_view code : before) {
                    // Copying from base for each previous code means the place, earlier zone and
                    // step left by the last sweep never carry into the next code.
                    NextOptionsInput in = base;
                    in.previousCardCode = code;
                    for (PathName path : paths) {
                        in.puckPathName = path;
                        check(in, zone);
                    }
                    in.puckPathName = PathName::NoPuckMove;
                    for (PathName saved : paths)
                        for (int carrier : {0, 3100, 3500, 3900, 7000}) {
                            in.savedPathName = saved;
                            in.ImgJoueurLeft = carrier;
                            check(in, zone);
                        }
                    // The saved path is cleared here, after its sweep, so the third sweep sees
                    // none.
                    in.savedPathName = PathName::none;
                    for (std::string_view place : places)
                        for (std::string_view cameFrom : zones)
                            for (int step : {0, 2}) {
                                in.puckPlace = typed<PuckPlace>(place);
                                in.previousPuckZone = typed<PuckZone>(cameFrom);
                                in.penaltyStep = step;
                                check(in, zone);
                            }
                }
            }
        }
}

// ---- the clicks and the boxes ---------------------------------------------------------------

TEST(CardTable, AClickHighlightsTheCardAndKeepsEarlierOnesUntilCleaned) {
    TableRig rig;
    ASSERT_TRUE(rig.toMenu());
    ASSERT_TRUE(rig.openTable());
    EXPECT_FALSE(rig.menu()->visible()) << "the menu hides";
    // Opening the table hides the menu, sets cardTableOpen and starts Timer1.
    EXPECT_TRUE(rig.p().cardTableOpen);
    EXPECT_TRUE(rig.table()->timer("Timer1").enabled()) << "the titles scroll";

    // Box 2 names the card, shows its highlight Shape1(2) and hides the scrolling title. The
    // title's Timer1 stops and Timer3 starts; GRAND FORMAT (ChkActual) is unchecked, so no details
    // window or blink timer starts.
    ASSERT_EQ(rig.click("ImgBxChoix", 2), InputResult::Delivered);
    EXPECT_EQ(rig.t("LblText").caption(), "'Mise en Échec' 12-cartes-12");
    EXPECT_TRUE(rig.t("Shape1", 2).visible());
    EXPECT_EQ(rig.t("Shape1", 2).fillColor(), 0x00FFFF00u);
    EXPECT_FALSE(rig.t("LblTitle").visible());
    EXPECT_TRUE(rig.t("LblOptions", 0).visible());
    EXPECT_EQ(rig.t("ImgWhatPic").top(), 440);
    EXPECT_FALSE(rig.table()->timer("Timer1").enabled());
    EXPECT_TRUE(rig.table()->timer("Timer3").enabled()) << "the cursor turns";
    EXPECT_EQ(rig.details(), nullptr) << "without GRAND FORMAT no details window opens";
    EXPECT_FALSE(rig.table()->timer("TimerBlink1").enabled());

    // A second card's highlight is added alongside the first rather than replacing it.
    ASSERT_EQ(rig.click("ImgBxChoix", 17), InputResult::Delivered);
    EXPECT_EQ(rig.t("LblText").caption(), "'Lancer Punition' 1-card-1");
    EXPECT_TRUE(rig.t("Shape1", 2).visible()) << "the first card keeps its highlight";
    EXPECT_TRUE(rig.t("Shape1", 17).visible());

    // With ChckBx checked, the next highlight uses contrast colours: a red fill with a yellow
    // border, and red card text.
    ASSERT_EQ(rig.click("ChckBx"), InputResult::Delivered);
    ASSERT_EQ(rig.click("ImgBxChoix", 30), InputResult::Delivered);
    EXPECT_EQ(rig.t("Shape1", 30).fillColor(), colours::red) << "in contrast";
    EXPECT_EQ(rig.t("Shape1", 30).borderColor(), colours::yellow);
    EXPECT_EQ(rig.t("LblText").foreColor(), colours::red);

    // Checking ChkActual creates the details window. ChckRefresh then undoes everything: all
    // highlights hidden, the three boxes cleared, the picture emptied, the resting text and title
    // back, the details hidden, Timer1 on and Timer3 off.
    ASSERT_EQ(rig.click("ChkActual"), InputResult::Delivered);
    ASSERT_NE(rig.details(), nullptr);
    ASSERT_EQ(rig.click("ChckRefresh"), InputResult::Delivered);
    for (int i : {2, 17, 30})
        EXPECT_FALSE(rig.t("Shape1", i).visible()) << i;
    for (const char* box : {"ChckRefresh", "ChkActual", "ChckBx"})
        EXPECT_EQ(rig.t(box).value(), 0) << box;
    EXPECT_FALSE(rig.t("ImgDSHlte").visible());
    EXPECT_TRUE(rig.t("ImgWhatPic").picture().empty());
    EXPECT_EQ(rig.t("LblText").caption(), restingText);
    EXPECT_TRUE(rig.t("LblTitle").visible());
    EXPECT_FALSE(rig.details()->visible()) << "the details window hides";
    EXPECT_TRUE(rig.table()->timer("Timer1").enabled());
    EXPECT_FALSE(rig.table()->timer("Timer3").enabled());

    // The titles scroll left and start again from the right.
    const double left = rig.t("LblTitle").left();
    // 100 ms of clock moves the title 60 to the left. After a further 10000 ms it has restarted
    // from the right, beyond 1400.
    rig.clock.advance(100);
    EXPECT_EQ(rig.t("LblTitle").left(), left - 60);
    rig.clock.advance(10000);
    EXPECT_GT(rig.t("LblTitle").left(), 1400);
}

// The pointer over a command or a choice box sets the shared button animation
// on its picture; over the frame everything comes to rest.
TEST(CardTable, ThePointerAnimatesTheCommandOrTheBoxUnderIt) {
    TableRig rig;
    ASSERT_TRUE(rig.toMenu());
    ASSERT_TRUE(rig.openTable());
    // The animation timer belongs to the intermission window and is shared by all button
    // animations; that window must already exist here.
    Timer& animation = rig.platform.find(window_names::intermission)->timer("TimerButonAnim");
    struct Case {
        const char* control;
        int index;
        const char* command;
        const char* style;
    };
    // Each hover sets hoveredCommand and buttonStyle and starts the shared timer. Moving over the
    // frame resets the style to NA and stops the timer.
    for (const Case& k : {Case{"LblSorty", -1, "Sorty", "BluFA"}, Case{"LblMenue", -1, "ShowMenu", "BluFA"},
                          Case{"ImgBxChoix", 7, "PixChoix", "SilverA"}}) {
        SCOPED_TRACE(k.control);
        ASSERT_EQ(rig.platform.mouseMove(rig.t(k.control, k.index), 10, 10), InputResult::Delivered);
        EXPECT_EQ(tokenText(rig.p().hoveredCommand), k.command);
        EXPECT_EQ(tokenText(rig.p().buttonStyle), k.style);
        EXPECT_TRUE(animation.enabled());
        ASSERT_EQ(rig.platform.mouseMove(rig.t("FrmCrdLst"), 10, 10), InputResult::Delivered);
        EXPECT_EQ(tokenText(rig.p().buttonStyle), "NA");
        EXPECT_FALSE(animation.enabled());
    }
    // The frame hover leaves hoveredChoiceBox as the last box hovered, 7.
    EXPECT_EQ(rig.p().hoveredChoiceBox, 7);
    ASSERT_EQ(rig.platform.mouseMove(rig.t("LblSorty"), 10, 10), InputResult::Delivered);
    // Hovering LblSorty lifts it from 1480 to 1460 and gives it a border. Leaving restores both,
    // and resets ImgSorty(1) to buttonKey(3) whatever picture it had.
    EXPECT_EQ(rig.t("LblSorty").top(), 1460);
    EXPECT_EQ(rig.t("LblSorty").borderStyle(), 1);
    rig.t("ImgSorty", 1).setPicture(art::buttonKey(8)); // as the animation leaves it
    ASSERT_EQ(rig.platform.mouseMove(rig.t("FrmCrdLst"), 10, 10), InputResult::Delivered);
    EXPECT_EQ(rig.t("LblSorty").top(), 1480);
    EXPECT_EQ(rig.t("LblSorty").borderStyle(), 0);
    EXPECT_EQ(rig.t("ImgSorty", 1).picture(), art::buttonKey(3));
    // A highlighted card's box, or any box in contrast, animates in brown.
    ASSERT_EQ(rig.click("ImgBxChoix", 7), InputResult::Delivered);
    ASSERT_EQ(rig.platform.mouseMove(rig.t("ImgBxChoix", 7), 10, 10), InputResult::Delivered);
    // Once box 7 is highlighted it animates in BrwnG, while unhighlighted box 8 stays SilverA.
    // With contrast on (ChckBx), box 8 turns BrwnG as well.
    EXPECT_EQ(tokenText(rig.p().buttonStyle), "BrwnG");
    ASSERT_EQ(rig.platform.mouseMove(rig.t("ImgBxChoix", 8), 10, 10), InputResult::Delivered);
    EXPECT_EQ(tokenText(rig.p().buttonStyle), "SilverA");
    ASSERT_EQ(rig.click("ChckBx"), InputResult::Delivered);
    ASSERT_EQ(rig.platform.mouseMove(rig.t("ImgBxChoix", 8), 10, 10), InputResult::Delivered);
    EXPECT_EQ(tokenText(rig.p().buttonStyle), "BrwnG");
    // Over a card: the box's name becomes the card's tooltip, and the animation stops.
    ASSERT_EQ(rig.platform.mouseMove(rig.t("ImageCrds", 8), 10, 10), InputResult::Delivered);
    EXPECT_EQ(rig.t("ImageCrds", 8).toolTip(), "Dégagement");
    EXPECT_FALSE(animation.enabled());
}

// The details window's caption shows the card's name, goes blank every 2000 ms
// and comes back 700 ms later.
TEST(CardTable, TheLargeCardsCaptionBlinks) {
    TableRig rig;
    ASSERT_TRUE(rig.toMenu());
    ASSERT_TRUE(rig.openTable());
    ASSERT_EQ(rig.click("ChkActual"), InputResult::Delivered);
    ASSERT_EQ(rig.click("ImgBxChoix", 9), InputResult::Delivered);
    ASSERT_NE(rig.details(), nullptr);
    EXPECT_TRUE(rig.details()->visible());
    // Box 9 shows card 10's English picture, and the caption stays on that card's name,
    // Interception.
    EXPECT_EQ(rig.details()->control("ImgCardsShw").picture(), art::cardKey(10, art::CardLanguage::English));
    std::string blanks;
    // The caption is sampled every 100 ms for 7000 ms. Each blank run is seven samples, 700 ms,
    // and runs start 2000 ms apart, at 2700, 4700 and 6700.
    for (int ms = 0; ms < 7000; ms += 100) {
        const std::string& caption = rig.details()->caption();
        ASSERT_TRUE(caption == "Interception" || caption == blankTitle) << ms << ": " << caption;
        if (caption == blankTitle) blanks += std::to_string(ms) + " ";
        rig.clock.advance(100);
    }
    EXPECT_EQ(blanks, "2700 2800 2900 3000 3100 3200 3300 4700 4800 4900 5000 5100 5200 5300 6700 6800 6900 ");
}

// Closed by the player, the details window stays closed while the table's
// blink timers would have ticked, and " GRAND FORMAT" is unchecked.
TEST(CardTable, AClosedDetailsWindowDoesNotComeBack) {
    TableRig rig;
    ASSERT_TRUE(rig.toMenu());
    ASSERT_TRUE(rig.openTable());
    ASSERT_EQ(rig.click("ChkActual"), InputResult::Delivered);
    ASSERT_EQ(rig.click("ImgBxChoix", 28), InputResult::Delivered);
    // The window is closed while its caption is blank.
    rig.clock.advance(2800); // blank
    ASSERT_TRUE(rig.p().cardDetailsOpen);
    // The close box unloads the window, clears cardDetailsOpen, unchecks ChkActual and stops all
    // three blink timers. 20000 ms later none of this has come back.
    ASSERT_EQ(rig.platform.closeBox(*rig.details()), InputResult::Delivered);
    rig.platform.afterDispatch();
    EXPECT_EQ(rig.details(), nullptr);
    EXPECT_FALSE(rig.p().cardDetailsOpen);
    EXPECT_EQ(rig.t("ChkActual").value(), 0);
    for (const char* t : {"TimerBlink1", "TimerBlink2", "TimerBlink3"})
        EXPECT_FALSE(rig.table()->timer(t).enabled()) << t;
    rig.clock.advance(20000);
    EXPECT_EQ(rig.details(), nullptr);
    EXPECT_FALSE(rig.p().cardDetailsOpen);

    // "Comptes" is also the details window's own caption: without the window,
    // a click on it starts a blink that has nothing to write on.
    ASSERT_EQ(rig.click("ImgBxChoix", 28), InputResult::Delivered);
    // A new card click with the window closed still leaves it absent after another 20000 ms.
    rig.clock.advance(20000);
    EXPECT_EQ(rig.details(), nullptr);

    // While the exit closes everything, the box is left as it is.
    ASSERT_EQ(rig.click("ChkActual"), InputResult::Delivered);
    // With quittingAll set before the unload, ChkActual keeps its 1 instead of being cleared as it
    // was by the close box.
    rig.p().quittingAll = true;
    rig.platform.unload(window_names::cardDetails);
    EXPECT_EQ(rig.t("ChkActual").value(), 1);
}

// ---- the detail window on its own ------------------------------------------------------------

TEST(CardDetails, DetailsWidensTheWindowAndTheOtherCommandUndoesIt) {
    TableRig rig;
    ASSERT_TRUE(rig.toMenu());
    // The window is loaded straight from the menu, without the table, and starts at width 2340
    // with the caption Comptes.
    Window& d = rig.platform.load(window_names::cardDetails);
    d.show();
    EXPECT_EQ(d.caption(), "Comptes");
    EXPECT_EQ(d.width(), 2340);
    EXPECT_EQ(d.control("ImgDetailz").picture(), art::buttonKey(2));
    // Two rounds show the widening can be repeated. LblDetailz(0) widens to 4035 and hides itself,
    // so a second click is not delivered; LblDetailz(1) narrows back to 2340 and hides itself.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(rig.platform.click(d.control("LblDetailz", 0)), InputResult::Delivered);
        EXPECT_EQ(d.width(), 4035);
        EXPECT_FALSE(d.control("LblDetailz", 0).visible());
        EXPECT_NE(rig.platform.click(d.control("LblDetailz", 0)), InputResult::Delivered) << "not twice";
        ASSERT_EQ(rig.platform.click(d.control("LblDetailz", 1)), InputResult::Delivered);
        EXPECT_EQ(d.width(), 2340);
        EXPECT_FALSE(d.control("LblDetailz", 1).visible());
    }
    ASSERT_EQ(rig.platform.mouseMove(d.control("LblDetailz", 0), 10, 10), InputResult::Delivered);
    EXPECT_EQ(tokenText(rig.p().hoveredCommand), "Details");
    EXPECT_EQ(tokenText(rig.p().buttonStyle), "BluFA");
}

// One figure at a time runs round the card, each on its side, and the run
// goes round the wider window while the details show.
TEST(CardDetails, TheFiguresTakeTurnsRoundTheCard) {
    TableRig rig;
    ASSERT_TRUE(rig.toMenu());
    // The cast reaches leg(); it throws std::bad_cast if the loaded window is not a
    // CardDetailsWindow.
    auto& d = dynamic_cast<CardDetailsWindow&>(rig.platform.load(window_names::cardDetails));
    d.show();
    const char* figures[] = {"imgSkter", "imgPkhdlr", "imgPlyer", "imgScrer"};
    // Runs 400 ticks of 60 ms, 24000 ms in all. Exactly one figure is visible at every tick, and
    // all four legs must occur. leg() indexes figures, so the visible runner is the one checked
    // against the bounds.
    auto runRound = [&](double width) {
        std::set<int> legs;
        double furthest = 0;
        for (int tick = 0; tick < 400; ++tick) {
            rig.clock.advance(60);
            int shown = 0;
            for (const char* f : figures)
                shown += d.control(f).visible() ? 1 : 0;
            ASSERT_EQ(shown, 1) << "tick " << tick;
            legs.insert(static_cast<int>(d.leg()));
            furthest = std::max(furthest, d.control("imgSkter").left());
            furthest = std::max(furthest, d.control("imgPkhdlr").left());
            const Control& runner = d.control(figures[static_cast<int>(d.leg())]);
            EXPECT_GE(runner.left(), -80);
            EXPECT_GE(runner.top(), -80);
            EXPECT_LE(runner.top(), card_details::innerHeight);
        }
        EXPECT_EQ(legs.size(), 4u);
        // The furthest left edge of the skater or puck handler must come within figureSide of the
        // width, but stay below it.
        EXPECT_GE(furthest, width - card_details::figureSide);
        EXPECT_LT(furthest, width);
    };
    runRound(2340);
    // After widening, the same run must reach the 4035 edge.
    ASSERT_EQ(rig.platform.click(d.control("LblDetailz", 0)), InputResult::Delivered);
    runRound(4035);
}

// ---- the way back -----------------------------------------------------------------------------

TEST(CardTableReturn, MenueAndSortieGoBackToTheMenuOrToThePausedMatch) {
    // paused chooses pauseMatch over toMenu. otherWindowOpen sets cardViewerOpen. The last three
    // fields are the expected menu visibility, resume frame and menu cue.
    struct Case {
        const char* name;
        bool paused;
        const char* command;
        bool otherWindowOpen;
        bool menuShown, resumeShown, menuCue;
    };
    // MENUE shows the menu with its cue whether the match is paused or not. SORTIE does the same
    // from the menu, but from a paused match it shows the resume frame with no cue. With the
    // viewer open, neither the menu nor the cue appears.
    const Case cases[] = {
        {"menu, MENUE", false, "LblMenue", false, true, false, true},
        {"menu, SORTIE", false, "LblSorty", false, true, false, true},
        {"paused, SORTIE", true, "LblSorty", false, false, true, false},
        {"paused, MENUE", true, "LblMenue", false, true, false, true},
        {"menu, viewer open", false, "LblMenue", true, false, false, false},
        {"paused, viewer open", true, "LblSorty", true, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case builds a fresh rig with seed 5, so no state passes between cases.
        TableRig rig(5);
        if (k.paused)
            ASSERT_TRUE(rig.pauseMatch());
        else
            ASSERT_TRUE(rig.toMenu());
        ASSERT_TRUE(rig.openTable());
        ASSERT_EQ(rig.click("ChkActual"), InputResult::Delivered);
        ASSERT_NE(rig.details(), nullptr);
        rig.p().cardViewerOpen = k.otherWindowOpen;
        // Draining the cues before the command means only the cues it plays are counted.
        rig.sound.take();
        ASSERT_EQ(rig.click(k.command), InputResult::Delivered);
        EXPECT_EQ(rig.table(), nullptr);
        EXPECT_EQ(rig.details(), nullptr) << "the details window goes with the table";
        EXPECT_FALSE(rig.p().cardTableOpen);
        EXPECT_FALSE(rig.p().cardDetailsOpen);
        // exitOrigin depends only on the command: SeeMenu for LblMenue, Split for LblSorty.
        EXPECT_EQ(tokenText(rig.p().exitOrigin), std::string(k.command) == "LblMenue" ? "SeeMenu" : "Split");
        EXPECT_EQ(rig.menu() && rig.menu()->visible(), k.menuShown);
        if (k.paused) {
            EXPECT_EQ(rig.c("FrameRsumes").shown(), k.resumeShown);
        }
        const auto cues = rig.sound.take();
        EXPECT_EQ(std::count(cues.begin(), cues.end(), "VskMNU.wav"), k.menuCue ? 1 : 0);
    }
}

TEST(CardTableReturn, TheConsoleOpensTheTableFromTheMenusHotSpotAndGoesBack) {
    ConsoleOptions options;
    options.seed = 4;
    // Takes the same route as toMenu and openTable, but as console commands. Only get and state
    // lines write output, in script order; clicks and waits write nothing.
    ConsoleSession session(options);
    std::istringstream script("start\nwait 15000\nclick Form1.Option1Agree\nclick Form1.LblLtsPlay\nwait 3500\n"
                              "click MenuPage2.ShpHotSpot(3)\nget FrmCRDlist.Visible\nget MenuPage2.Visible\n"
                              "state cardTableOpen\nclick FrmCRDlist.ChkActual\nclick FrmCRDlist.ImgBxChoix(16)\n"
                              "get FrmCRDlist.LblText.Caption\nget FrmActualCards.Caption\n"
                              "click FrmCRDlist.LblMenue\nget FrmCRDlist.Visible\nget FrmActualCards.Visible\n"
                              "get MenuPage2.Visible\nstate cardTableOpen\nstate exitOrigin\n");
    std::ostringstream out, err;
    // runScript must return 0; on failure the error stream is shown.
    EXPECT_EQ(session.console.runScript(script, out, err), 0) << err.str();
    // Box 16 is Passe with 15 copies, and its caption keeps its leading spaces. After MENUE both
    // windows are hidden, the menu is back and exitOrigin is SeeMenu.
    EXPECT_EQ(out.str(), "FrmCRDlist.Visible=True\nMenuPage2.Visible=False\ncardTableOpen=True\n"
                         "FrmCRDlist.LblText.Caption=   'Passe'  15-cartes-15\nFrmActualCards.Caption=Passe\n"
                         "FrmCRDlist.Visible=False\nFrmActualCards.Visible=False\nMenuPage2.Visible=True\n"
                         "cardTableOpen=False\nexitOrigin=SeeMenu\n");
}

} // namespace
} // namespace rondor::testing
