#pragma once
// The next options in the match: the list of what may be played next, built
// from the match state by the answer and follow-up tables, stored in
// `nextOptions`, and shown on demand in the rink's "Prochaines Options" panel
// beside the player's hand.
//
// The tables themselves are pure (rules/next_options.h); this concern only
// feeds them the match, keeps what they give back and does what they ask:
// the zone marker on the puck carrier, a face-off sent to centre ice, the
// hidden mirror labels, and the hand-over to the player's prompt or the
// computer's answer.

#include "core/rink_context.h"
#include "rules/next_options.h"
#include "rules/options_panel.h"

namespace rondor {

class NextOptionsPanel final : public OptionsPort {
  public:
    explicit NextOptionsPanel(RinkContext& ctx);

    // Lays out the panel `FrameNextOps` (hidden) with its title, line, five rows
    // and publishes the table procedures by name.
    void build();

    // The callers' rule: the follow-up table when the side to play played last,
    // the answer table when the other side did, face-off only at a fresh
    // face-off on the player's turn; only while `optionsReady` is 0.
    void BuildNextOptions() override;
    // The two tables with their zone steps, each ending in the hand-over they ask for.
    void BuildAnswerOptions();
    void BuildFollowUpOptions() override;

    // Face-off only: all sixteen entries 17, one row "Mise au Jeu", with this
    // readiness. The panel follows; nothing is handed over.
    void setFaceOffOnly(int ready) override;
    // Every row hidden (the resolution clears the display before it resolves).
    void clearRows() override;

    // What the tables read, taken from the match state and the rink.
    NextOptionsInput input() const;
    // The list held now: entries and readiness from the state, rows from the panel.
    NextOptions current() const;

    // Keeps a built list: the state, the zone marker, a face-off sent to centre
    // ice, the mirror labels and the panel rows. Does not hand over.
    void apply(const NextOptions& options);
    // Fills the five rows and sizes the frame for a list (the panel stays as
    // shown or hidden as it was).
    void fillPanel(const NextOptions& options);

    // Shows the panel at (left, top), brought to the front; hides it.
    void showAt(double left, double top) override;
    void hide() override;
    bool shown() const;

  private:
    void build(NextOptions (*table)(const NextOptionsInput&));
    void handOver(HandOver handOver);

    RinkContext& ctx_;
    NextOptions held_;
};

} // namespace rondor
