/*
 * Chooses a played card's sound cue: it finds the card's row in `card_cues::cueRows`, draws a take
 * when the row asks for a draw, and lets the crowd decide when the take is empty.
 */
#include "rules/hand_over_cues.h"

namespace rondor {

namespace {

using card_cues::Crowd;
using card_cues::CueRow;

const CueRow* cueRowOf(int card) {
    for (const CueRow& row : card_cues::cueRows)
        if (row.card == card) return &row;
    return nullptr;
}

// The takes the crowd decides.
std::string_view crowdTake(Crowd crowd, const CueCrowd& who) {
    // Whether the side that made the play is the home team.
    const bool actorHome = who.playerPlayed ? who.playerHome : who.computerHome;
    switch (crowd) {
    case Crowd::Check:
        // The home crowd roars at its own team's check and boos the visitors'.
        return actorHome ? cues::VskCHKCrowdRoar : cues::VskCHKCrowdBoo;
    case Crowd::FaceOff:
        if (!actorHome) return cues::VskFO1ohh;
        return who.playerPlayed ? cues::VskFO2Crwd : cues::VskFO3Crwd;
    case Crowd::None:
        break;
    }
    // `Crowd::None` gives an empty cue.
    return {};
}

} // namespace

std::optional<CardCue> chooseCardCue(int card, const CueCrowd& crowd, Random& random) {
    const CueRow* row = cueRowOf(card);
    // Cards with no row get nothing, so the caller keeps the cue it already chose.
    if (!row) return std::nullopt;
    const int take = row->draw > 0 ? random.Int(row->draw) : 0;
    std::string_view cue = row->takes[static_cast<std::size_t>(take)];
    // An empty take, such as any of card 13's first seven, falls back to the crowd's take.
    if (cue.empty()) cue = crowdTake(row->crowd, crowd);
    return CardCue{cue, row->playNow};
}

} // namespace rondor
