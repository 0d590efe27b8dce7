#include "console/autoplay.h"

#include "console/key_gestures.h"
#include "core/lifecycle.h"
#include "core/rink_layout.h"
#include "core/team_name.h"
#include "core/tokens.h"
#include "core/window_names.h"
#include "screens/rink_window.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace rondor {

using namespace rink_controls;

namespace {

// The bot's stream, apart from the game's: the same seed, another salt.
constexpr std::uint64_t botSalt = 0x4155544f504c4159ULL; // "AUTOPLAY"
// At the start of a turn the bot sometimes throws a card away although it could
// play one, as a person clearing a weak hand does: one chance in this many.
constexpr int discardChance = 10;
// Discard: how long a right click that opens no question is tried again while
// nothing moves.
constexpr Millis throwPatienceMs = 10 * 1000;
// How long a double click on a marked card may leave the match standing still
// before the card counts as refused.
constexpr Millis refusalPatienceMs = 5 * 1000;
// The faults a report lists in full; the rest are only counted.
constexpr std::size_t faultsListed = 5;

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string sides(const SideCounts& c) {
    return "{\"player\":" + std::to_string(c.player) + ",\"computer\":" + std::to_string(c.computer) + "}";
}

void mix(std::uint64_t& h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}
void mix(std::uint64_t& h, std::string_view s) {
    mix(h, std::hash<std::string_view>{}(s));
}

} // namespace

std::string_view nameOf(PlayPolicy policy) {
    return playPolicyNames[static_cast<std::size_t>(policy)];
}

std::optional<PlayPolicy> playPolicyNamed(std::string_view name) {
    for (std::size_t i = 0; i < playPolicyNames.size(); ++i)
        if (playPolicyNames[i] == name) return static_cast<PlayPolicy>(i);
    return std::nullopt;
}

std::string playPolicyList() {
    std::string names;
    for (const std::string_view name : playPolicyNames)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

std::string toJsonLine(const MatchReport& r) {
    std::ostringstream o;
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%.2f", r.virtualMinutes);
    o << "{\"match\":" << r.match << ",\"seed\":" << r.seed << ",\"policy\":" << jsonString(r.policy)
      << ",\"computerTeam\":" << jsonString(r.computerTeam) << ",\"home\":" << jsonString(r.homeSide)
      << ",\"score\":" << sides(r.score) << ",\"shots\":" << sides(r.shots)
      << ",\"penalties\":" << sides(r.penalties) << ",\"cardsPlayed\":" << sides(r.cardsPlayed)
      << ",\"discards\":" << sides(r.discards) << ",\"periodEnd\":" << jsonString(r.periodEnd)
      << ",\"endedBy\":" << jsonString(r.endedBy) << ",\"virtualMinutes\":" << minutes
      << ",\"stuck\":" << (r.stuck ? "true" : "false");
    if (r.stuck) o << ",\"stuckAt\":" << jsonString(r.stuckAt);
    o << ",\"looks\":" << r.looks << ",\"gestures\":{";
    bool first = true;
    for (const auto& [kind, count] : r.gestures) {
        o << (first ? "" : ",") << jsonString(kind) << ":" << count;
        first = false;
    }
    o << "},\"booksFaults\":" << r.booksFaultCount;
    if (!r.booksFaults.empty()) {
        o << ",\"firstBooksFaults\":[";
        for (std::size_t i = 0; i < r.booksFaults.size(); ++i)
            o << (i ? "," : "") << jsonString(r.booksFaults[i]);
        o << "]";
    }
    o << "}";
    return o.str();
}

AutoPlayer::AutoPlayer(Game& game, VirtualScheduler& clock, bool& started)
    : game_(game), clock_(clock), virtualClock_(&clock), started_(started),
      choices_(game.platform().random().fork(botSalt)), platformGestures_(game.platform()),
      keyGestures_(std::make_unique<KeyGestures>(game.platform(), platformGestures_)) {}

AutoPlayer::AutoPlayer(Game& game, Scheduler& clock)
    : game_(game), clock_(clock), started_(ownStarted_), choices_(game.platform().random().fork(botSalt)),
      platformGestures_(game.platform()),
      keyGestures_(std::make_unique<KeyGestures>(game.platform(), platformGestures_)) {}

AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::setGestures(Gestures& gestures) {
    gestures_ = &gestures;
    keyGestures_ = std::make_unique<KeyGestures>(game_.platform(), gestures);
    keysBefore_ = 0;
}

void AutoPlayer::setPolicy(PlayPolicy policy) {
    policy_ = policy;
    turnPolicy_ = policy == PlayPolicy::Mixed ? PlayPolicy::Random : policy;
    lastTurnSide_.reset(); // the next look draws the turn's choices
}

Gestures& AutoPlayer::rinkGestures() {
    return turnPolicy_ == PlayPolicy::Keys ? static_cast<Gestures&>(*keyGestures_) : *gestures_;
}

bool AutoPlayer::rinkClick(Control& control, int button, const char* kind) {
    command((button == 2 ? "rclick " : "click ") + address(control));
    const bool done = rinkGestures().click(control, button);
    if (done && kind) ++counts_[kind];
    return done;
}

bool AutoPlayer::rinkDoubleClick(Control& control, const char* kind) {
    command("dblclick " + address(control));
    const bool done = rinkGestures().doubleClick(control);
    if (done && kind) ++counts_[kind];
    return done;
}

// A change of turn draws what the bot does in the new one: Mixed's policy,
// Mates' own cards before the teammates. The Random policy draws nothing here,
// so that its matches stay what they were before the policies.
void AutoPlayer::followTurn() {
    const PlaySide side = game_.state().rink.turnSide;
    if (side == lastTurnSide_) return;
    lastTurnSide_ = side;
    if (policy_ == PlayPolicy::Mixed) {
        turnPolicy_ = static_cast<PlayPolicy>(pick(static_cast<int>(playPolicyNames.size()) - 1));
        note("policy this turn: " + std::string(nameOf(turnPolicy_)));
    }
    // The player's turn as a person sees it: from the prompt to the next prompt.
    if (side == PlaySide::player) {
        ownPlays_ = 0;
        matesCalled_ = false;
        if (turnPolicy_ == PlayPolicy::Mates) matesAfter_ = pick(3);
    }
}

void AutoPlayer::note(const std::string& what) const {
    if (!tracing()) return;
    char at[32];
    std::snprintf(at, sizeof at, "%11.2f ", static_cast<double>(clock_.now()) / 1000.0);
    *trace_ << at << what << '\n';
}

// Each gesture is traced once more as the console's command that makes it, so
// that a traced match becomes a script (tools/trace-to-script.py).
void AutoPlayer::command(const std::string& line) const {
    note("> " + line);
}

std::string AutoPlayer::address(const Control& control) {
    return control.window().name() + "." + control.fullName();
}

int AutoPlayer::pick(int n) {
    return choices_.Int(n) - 1;
}

bool AutoPlayer::intermissionOpen() const {
    const Window* w = game_.platform().find(window_names::intermission);
    return w && w->visible();
}

void AutoPlayer::beginMatch(MatchReport& report) {
    ProgramState& p = game_.state().program;
    ++matchesBegun_; // the way in is traced with the match
    note("begin match " + std::to_string(matchesBegun_));
    if (!started_) {
        command("start");
        started_ = true;
        game_.start();
        game_.platform().afterDispatch();
    }
    // From the start window, or from the intermission after a match, to the
    // next match under way, by the screens' own commands.
    const auto underWay = [&] {
        const RinkWindow* rink = game_.rink();
        return rink && rink->visible() && !p.scoreboardResetPending && !p.periodOver && p.periodNumber != 0;
    };
    for (Millis waited = 0; !underWay() && waited < longestWayInMs;) {
        const Millis step = actOnScreens() ? reactionMs : pollMs;
        virtualClock_->advance(step);
        waited += step;
    }
    if (!underWay()) {
        report.stuck = true;
        report.stuckAt = "the way into the match stalled";
    }
    report.match = matchesBegun_;
    report.seed = game_.platform().random().seedValue();
    report.computerTeam = p.computerTeamName;
    report.policy = std::string(nameOf(policy_));
    note("policy: " + report.policy);
    counts_.clear();
    keysBefore_ = keyGestures_->keysPressed;
    lastTurnSide_.reset();
    throwTried_ = deckTaken_ = playTried_ = false;
    books_.restart();
    endingWithPeriodCard_ = false;
    periodCardAnswered_ = false;
    endReason_.clear();
}

// The start window, the menu and the intermission, as a person goes through
// them: accept and play; name the team, choose the computer team (a new one
// each match) and " PARTIE FRAÎCHE"; "Encore une Partie" after a match.
bool AutoPlayer::actOnScreens() {
    Platform& platform = game_.platform();
    const auto reachable = [&](const Control* c) { return c && platform.reachable(*c) == InputResult::Delivered; };
    const auto gesture = [&](Control& c, const char* what) {
        note(std::string("click ") + what);
        command("click " + address(c));
        return gestures_->click(c);
    };
    if (Window* start = platform.find(window_names::start); start && start->visible()) {
        if (Control* agree = start->find("Option1Agree"); reachable(agree)) return gesture(*agree, "Option1Agree");
        if (Control* play = start->find("LblLtsPlay"); reachable(play)) return gesture(*play, "LblLtsPlay");
        return false;
    }
    if (Window* menu = platform.find(window_names::menu); menu && menu->visible()) {
        const std::string name = normaliseTeamName(teamName);
        if (Control* box = menu->find("TxtTeamName"); reachable(box) && normaliseTeamName(box->text()) != name) {
            note("type the team's name");
            command("type " + address(*box) + " " + teamName);
            return gestures_->type(*box, teamName);
        }
        const std::string team(tokens::computerTeams[static_cast<std::size_t>(matchesAsked_ % 4)]);
        if (Control* list = menu->find("CboCompTeam"); reachable(list) && game_.state().program.computerTeamName != team) {
            const auto& items = list->items();
            const auto it = std::find(items.begin(), items.end(), team);
            if (it != items.end()) {
                note("choose " + team);
                command("pick " + address(*list) + " " + std::to_string(it - items.begin()));
                return gestures_->pick(*list, static_cast<int>(it - items.begin()));
            }
        }
        if (Control* fresh = menu->find("LblNewGame"); reachable(fresh)) {
            ++matchesAsked_;
            return gesture(*fresh, "LblNewGame");
        }
        return false;
    }
    if (intermissionOpen()) {
        Window& intermission = *platform.find(window_names::intermission);
        if (Control* again = intermission.find("LblPlayEncore"); reachable(again))
            return gesture(*again, "LblPlayEncore");
    }
    return false;
}

std::uint64_t matchProgressKey(const MatchState& state) {
    const ProgramState& p = state.program;
    const RinkState& r = state.rink;
    std::uint64_t h = 0;
    for (const int v : {int(p.playerScore), int(p.computerScore), int(p.homePenalties),
                        int(p.visitorPenalties), int(p.homeShots), int(p.visitorShots), r.dealtCount,
                        int(r.clockUnits), int(r.cardsPlayedThisTurn), int(r.discardsInPeriod),
                        int(r.penaltyStep), int(p.periodOver), int(r.refillDue), int(r.stallCount),
                        int(p.periodNumber)})
        mix(h, static_cast<std::uint64_t>(v));
    for (int s = 1; s <= handSlotCount; ++s)
        mix(h, static_cast<std::uint64_t>(int(r.handNumbers[static_cast<std::size_t>(s)])));
    const std::string turn(playSideText(r.turnSide));
    const std::string penalty(tokenText(r.penaltyState));
    const std::string shuffle(tokenText(r.shuffleState));
    for (const std::string* t : {&turn, &penalty, &shuffle, &r.playedCardCode})
        mix(h, *t);
    return h;
}

std::uint64_t AutoPlayer::progressKey() const {
    std::uint64_t h = matchProgressKey(game_.state());
    mix(h, static_cast<std::uint64_t>(intermissionOpen()));
    return h;
}

std::string AutoPlayer::describeStuck() const {
    const RinkState& r = game_.state().rink;
    std::ostringstream o;
    o << "turnSide=" << r.turnSide << " periodOver=" << (game_.state().program.periodOver ? "True" : "False")
      << " cardsPlayedThisTurn=" << int(r.cardsPlayedThisTurn)
      << " playedCardCode=" << r.playedCardCode << " clockUnits=" << int(r.clockUnits)
      << " dealtCount=" << r.dealtCount << " penaltyState=" << tokenText(r.penaltyState)
      << " refillDue=" << (r.refillDue ? "True" : "False") << " optionsReady=" << int(r.optionsReady)
      << " computerStepStarted=" << (r.computerStepStarted ? "True" : "False")
      << " computerTurnArmed=" << (r.computerTurnArmed ? "True" : "False")
      << " computerPlayState=" << tokenText(r.computerPlayState)
      << " discardPending=" << (r.discardPending ? "True" : "False") << " puckPathName=" << tokenText(r.puckPathName)
      << " pacingTarget=" << (r.pacingTarget == 0 ? std::string() : std::to_string(r.pacingTarget))
      << " cardsToSlide=" << int(r.cardsToSlide) << " refillOrder=" << tokenText(r.computerRefill.order)
      << " computerDiscardShow=" << tokenText(r.computerDiscardShow)
      << " faceOffSpot=" << tokenText(r.faceOffSpot)
      << " faceOffZoomPending=" << (r.faceOffZoomPending ? "True" : "False")
      << " resolutionCase=" << tokenText(r.resolutionCase);
    int legal = 0;
    for (int k = 1; k <= 8; ++k)
        legal += r.validSlot[static_cast<std::size_t>(k)] ? 1 : 0;
    o << " validSlots=" << legal;
    if (const RinkWindow* rink = game_.rink())
        o << " TimerCompSlow=" << (rink->timer("TimerCompSlow").enabled() ? "on" : "off")
          << " TimerPTY2=" << (rink->timer("TimerPTY2").enabled() ? "on" : "off")
          << " TimerSzeCrdA=" << (rink->timer("TimerSzeCrdA").enabled() ? "on" : "off")
          << " TimerRechaud=" << (rink->timer("TimerRechaud").enabled() ? "on" : "off") << "/"
          << rink->timer("TimerRechaud").interval()
          << " TimerPTY=" << (rink->timer("TimerPTY").enabled() ? "on" : "off")
          << " TimerPeriod=" << (rink->timer("TimerPeriod").enabled() ? "on" : "off")
          << " TimerGdPck=" << (rink->timer("TimerGdPck").enabled() ? "on" : "off")
          << " TimerPukZoom1=" << (rink->timer("TimerPukZoom1").enabled() ? "on" : "off")
          << " TimerPukZoom2=" << (rink->timer("TimerPukZoom2").enabled() ? "on" : "off")
          << " penaltyStep=" << int(game_.state().rink.penaltyStep)
          << " puckMidTag=" << rink->control("ShpePuckMid").tag()
          << " countTag=" << rink->control("Lbl123comptz").tag()
          << " playedTag=" << rink->control("ImgPlayedPlyr").tag();
    return o.str();
}

// One look at the rink and at most one gesture; true when a gesture was delivered.
bool AutoPlayer::act() {
    RinkWindow* rink = game_.rink();
    if (!rink || !rink->visible() || game_.state().program.periodOver) return actOnScreens();
    followTurn();
    Platform& platform = game_.platform();
    const auto reachable = [&](const Control& c) { return platform.reachable(c) == InputResult::Delivered; };

    // A question waits for its answer.
    if (Control& q = rink->control(FramePeriodend); q.shown()) {
        const bool yes = endingWithPeriodCard_;
        note(std::string("answer the period question: ") + (yes ? "yes" : "no"));
        const bool done = rinkClick(rink->control(yes ? LblPeriodCardYs : LblPeriodCardNo), 1, nullptr);
        if (done && yes) periodCardAnswered_ = true;
        endingWithPeriodCard_ = false;
        return done;
    }
    if (rink->control(FrameDiscard).shown()) {
        note("answer the discard question: yes");
        return rinkClick(rink->control(LblDiscardYs), 1, nullptr);
    }

    // Mates takes its new cards as NewCards does, the deck too: the person whose
    // teammates froze the match took them from the deck.
    if ((turnPolicy_ == PlayPolicy::NewCards || turnPolicy_ == PlayPolicy::Mates) && takeNewCards()) return true;
    // The deal, the shuffle before it, new cards. "Brasser" comes back on the rink
    // after the deal at times; a person does not shuffle a deck already dealt.
    const bool dealt = game_.state().rink.dealtCount > 0;
    for (const char* name : {lblPlayerDeal, LblShuffle, LblNewCards})
        if (Control& c = rink->control(name); reachable(c) && !(dealt && name == LblShuffle)) {
            note(std::string("click ") + name);
            return rinkClick(c, 1, name == LblNewCards ? "newcards" : nullptr);
        }

    // Mates: " Jouer Équipier" whenever it is within reach once the bot has
    // played the cards it meant to play first this turn, even when the last of
    // them has just ended the turn (the button may still be there), and again
    // after each card; never twice while the match stands still.
    if (turnPolicy_ == PlayPolicy::Mates && ownPlays_ >= matesAfter_)
        if (Control& mates = rink->control(LblEndTurn); reachable(mates)) {
            const std::uint64_t key = progressKey();
            if (!matesCalled_ || matesCalledAt_ != key) {
                note("ask the teammates after " + std::to_string(ownPlays_) + " card(s)");
                matesCalled_ = true;
                matesCalledAt_ = key;
                return rinkClick(mates, 1, "mates");
            }
        }
    if (playHand()) return true;
    return turnPolicy_ == PlayPolicy::Impatient && actImpatiently();
}

// NewCards: the deck whenever it is within reach (once each time the match
// moved, for a click with no refill due only says so), or " CARTES NEUVES"
// when both are, the one or the other at random.
bool AutoPlayer::takeNewCards() {
    RinkWindow& rink = *game_.rink();
    Platform& platform = game_.platform();
    Control& deck = rink.control(imgPack);
    if (platform.reachable(deck) != InputResult::Delivered) return false;
    const std::uint64_t key = progressKey();
    if (deckTaken_ && deckTakenAt_ == key) return false;
    if (platform.reachable(rink.control(LblNewCards)) == InputResult::Delivered && pick(2) == 0)
        return false; // " CARTES NEUVES" this time
    deckTaken_ = true;
    deckTakenAt_ = key;
    note("click imgPack");
    return rinkClick(deck, 1, "deck");
}

// Impatient, while it has nothing to do: one time in two, a click, a double
// click or a right click on one of the controls a waiting person pokes at that
// is within reach.
bool AutoPlayer::actImpatiently() {
    if (pick(2) != 0) return false;
    RinkWindow& rink = *game_.rink();
    Platform& platform = game_.platform();
    std::vector<Control*> within;
    const auto consider = [&](Control& c) {
        if (platform.reachable(c) == InputResult::Delivered) within.push_back(&c);
    };
    for (int k = 1; k <= 8; ++k) {
        consider(rink.control(imgIPyrCard, k));
        consider(rink.control(ImgPCards, k));
        consider(rink.control(imgICmpCard, k));
    }
    for (const char* name : {imgPack, LblNewCards, LblEndTurn, ImgDscrd, PixDscrd, ImgScrCom, ImgScrPlyr,
                             PixScrCom, PixScrPlyr, ImgPlayedPlyr, PicBxPUCK, Rondor})
        consider(rink.control(name));
    if (within.empty()) return false;
    Control& c = *within[static_cast<std::size_t>(pick(static_cast<int>(within.size())))];
    switch (pick(3)) {
    case 0:
        note("impatient click " + c.fullName());
        return rinkClick(c, 1, "impatient");
    case 1:
        note("impatient double click " + c.fullName());
        return rinkDoubleClick(c, "impatient");
    default:
        note("impatient right click " + c.fullName());
        return rinkClick(c, 2, "impatient");
    }
}

bool AutoPlayer::playHand() {
    RinkWindow& rink = *game_.rink();
    Platform& platform = game_.platform();
    const ProgramState& p = game_.state().program;
    const RinkState& r = game_.state().rink;
    const auto reachable = [&](const Control& c) { return platform.reachable(c) == InputResult::Delivered; };

    std::vector<int> inHand, legal;
    int periodCardSlot = 0;
    for (int k = 1; k <= 8; ++k) {
        Control& card = rink.control(imgIPyrCard, k);
        const int number = r.handNumbers[static_cast<std::size_t>(k)];
        if (!reachable(card) || number == playedSlotMark || number == 0) continue;
        inHand.push_back(k);
        if (!rink.control(ImgValide, k).shown()) continue;
        if (number == periodCardNumber)
            periodCardSlot = k;
        else
            legal.push_back(k);
    }
    if (inHand.empty()) return false; // not the player's turn, or a show under way
    const auto cardOf = [&](int k) { return std::to_string(int(r.handNumbers[static_cast<std::size_t>(k)])); };

    // The period card, only to keep a lead.
    if (periodCardSlot && p.playerScore > p.computerScore) {
        endingWithPeriodCard_ = true;
        note("play the period card from slot " + std::to_string(periodCardSlot));
        return rinkDoubleClick(rink.control(imgIPyrCard, periodCardSlot), "play");
    }
    Control& mates = rink.control(LblEndTurn);
    // A right click that opens no question (the hand may not take one yet) is
    // made again at the next look; Discard gives up after a while if the match
    // stands still meanwhile, and plays instead.
    const std::uint64_t key = progressKey();
    if (throwTried_ && throwTriedAt_ != key) throwTried_ = false;
    const bool gaveUpThrowing =
        turnPolicy_ == PlayPolicy::Discard && throwTried_ && clock_.now() - throwTriedSince_ >= throwPatienceMs;
    const bool turnStart = r.cardsPlayedThisTurn == 0 && !gaveUpThrowing;
    bool throwAway = false;
    if (turnStart) {
        if (turnPolicy_ == PlayPolicy::Discard)
            throwAway = true;
        else if (turnPolicy_ == PlayPolicy::First)
            throwAway = legal.empty();
        else
            throwAway = legal.empty() || pick(discardChance) == 0;
    }
    // A double click on a card that wears the valid mark may play nothing (the
    // mark may be wrong): when the match stands still that long after it, the
    // report counts a refused card, and First, which would try it for ever,
    // plays on without it as a person would.
    if (refusedAt_ != key) {
        refusedSlots_.clear();
        refusedAt_ = key;
    }
    if (playTried_ && playTriedAt_ != key) playTried_ = false;
    const auto refused = [&](int k) {
        return std::find(refusedSlots_.begin(), refusedSlots_.end(), k) != refusedSlots_.end();
    };
    if (playTried_ && clock_.now() - playTriedSince_ >= refusalPatienceMs && !refused(playTriedSlot_)) {
        refusedSlots_.push_back(playTriedSlot_);
        ++counts_["refused"];
        note("slot " + std::to_string(playTriedSlot_) + " wears the valid mark but does not play");
    }
    if (turnPolicy_ == PlayPolicy::First && !refusedSlots_.empty()) {
        legal.erase(std::remove_if(legal.begin(), legal.end(), refused), legal.end());
        if (turnStart && legal.empty()) throwAway = true;
    }
    if (!throwAway && !legal.empty()) {
        const int k = turnPolicy_ == PlayPolicy::First
                          ? legal.front()
                          : legal[static_cast<std::size_t>(pick(static_cast<int>(legal.size())))];
        note("play slot " + std::to_string(k) + " (card " + cardOf(k) + ")");
        if (!playTried_ || playTriedSlot_ != k) {
            playTried_ = true;
            playTriedAt_ = key;
            playTriedSince_ = clock_.now();
            playTriedSlot_ = k;
        }
        const bool done = rinkDoubleClick(rink.control(imgIPyrCard, k), "play");
        if (done) ++ownPlays_;
        return done;
    }
    if (throwAway) {
        const int k = turnPolicy_ == PlayPolicy::First
                          ? inHand.front()
                          : inHand[static_cast<std::size_t>(pick(static_cast<int>(inHand.size())))];
        note("throw away slot " + std::to_string(k) + " (card " + cardOf(k) + ")");
        if (!throwTried_) {
            throwTried_ = true;
            throwTriedAt_ = key;
            throwTriedSince_ = clock_.now();
        }
        return rinkClick(rink.control(imgIPyrCard, k), 2, "throw");
    }
    // Nothing in the hand follows: the teammates.
    if (reachable(mates)) {
        note("ask the teammates");
        return rinkClick(mates, 1, "mates");
    }
    return false;
}

void AutoPlayer::finish(MatchReport& report) {
    const ProgramState& p = game_.state().program;
    const RinkState& r = game_.state().rink;
    const bool playerHome = p.homeTeamName == p.playerTeamName;
    report.homeSide = playerHome ? "player" : "computer";
    report.score = {int(p.playerScore), int(p.computerScore)};
    report.shots = playerHome ? SideCounts{int(p.homeShots), int(p.visitorShots)}
                              : SideCounts{int(p.visitorShots), int(p.homeShots)};
    report.penalties = playerHome ? SideCounts{int(p.homePenalties), int(p.visitorPenalties)}
                                  : SideCounts{int(p.visitorPenalties), int(p.homePenalties)};
    report.discards = {int(r.discardsInPeriod) - int(p.computerDiscards), int(p.computerDiscards)};
    report.cardsPlayed = {r.playerCardsPlayed, r.computerCardsPlayed};
    report.gestures = counts_;
    if (const int keys = keyGestures_->keysPressed - keysBefore_; keys > 0) report.gestures["keys"] = keys;
    if (report.stuck) {
        report.periodEnd = "stuck";
    } else {
        report.periodEnd = endReason_.empty() ? "periodCard" : endReason_;
        report.endedBy = periodCardAnswered_ || r.playedCardSide == PlaySide::player ? "player" : "computer";
    }
}

MatchReport AutoPlayer::playMatch() {
    if (!virtualClock_) throw std::logic_error("autoplay: whole matches need the virtual clock");
    MatchReport report;
    beginMatch(report);
    const Millis start = clock_.now();
    Millis lastMove = start;
    std::uint64_t lastKey = progressKey();
    int look = 0;

    const auto ended = [&] { return game_.state().program.periodOver && intermissionOpen(); };
    while (!ended()) {
        ++look;
        report.looks = look;
        // The deck's end says so over the rink as the period ends.
        if (game_.state().program.periodOver && endReason_.empty())
            if (const RinkWindow* rink = game_.rink())
                endReason_ =
                    rink->control(LblIceAdv).caption() == tokens::periodFinished ? "deck" : "periodCard";
        if (tracing()) {
            if (std::string now = describeStuck(); now != lastTraced_) {
                note(now);
                lastTraced_ = std::move(now);
            }
        }
        for (const std::string& fault : books_.check(game_.state())) {
            if (report.booksFaults.size() < faultsListed)
                report.booksFaults.push_back("look " + std::to_string(look) + ": " + fault);
            ++report.booksFaultCount;
        }
        if (const std::uint64_t key = progressKey(); key != lastKey) {
            lastKey = key;
            lastMove = clock_.now();
        }
        const bool stalled = clock_.now() - lastMove >= stuckAfterMs;
        if (stalled || clock_.now() - start >= longestMatchMs) {
            report.stuck = true;
            report.stuckAt =
                (stalled ? "nothing moved for ten minutes: " : "no end after six hours: ") + describeStuck();
            break;
        }
        virtualClock_->advance(act() ? reactionMs : pollMs);
    }
    report.virtualMinutes = static_cast<double>(clock_.now() - start) / 60000.0;
    finish(report);

    if (report.stuck) {
        // The console ends the period (the rink's public EndPeriod), so that the
        // next match starts from the intermission like any other.
        if (!game_.state().program.periodOver) game_.callProcedure("EndPeriod");
        for (Millis waited = 0; !intermissionOpen() && waited < stuckAfterMs; waited += pollMs)
            virtualClock_->advance(pollMs);
    }
    return report;
}

} // namespace rondor
