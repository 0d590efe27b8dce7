#pragma once
// The rink's small handlers that carry no rule: the hints of the hint picture,
// the zoom of a played or thrown card, the scoreboard that a click hides, the
// menu strip that lights under the pointer, the discard pile's count, and the
// mouse-move handlers that name the command under the pointer for the button
// animation (`hoveredCommand`, `buttonStyle`).

#include "core/rink_context.h"

#include <array>
#include <string_view>

namespace rondor {

namespace hints {
// The hints, as the hint picture gives them (numbers 1 to 11).
inline constexpr std::array<std::string_view, 11> texts{
    "Un Double-Clique sur vos cartes non-valides fait apparaître les options",
    " voyagez au-dessus de vos cartes: une Lumière indiquera les Bonnes",
    "  La bordure de la rondelle est Grise si l'équipe adverse la contrôle",
    "une Punition oblige l'équipe pénalisé à demeuré inactive pour 2 tours",
    "le travaille d'équipe peut vous mener loin. Servez-vous de vos Équipiers",
    "à grands éfforts vos équipiers travaillent. Ils essayeront qu'une fois",
    "savez pas quoi faire de l'adversaire? Faites appel à un Équipier",
    "les messages pour vous sont en Bleu Comme ceux de vos équipiers",
    " voyagez au-dessus d'une carte Punition pour savoir qui la recevra",
    "allez choisir une Patinoire qui saura vous plaire à la page Menue",
    "à la page Menue un clique hors de la Patinoire accèdera aux Dos de Cartes",
};
// The next hint from a draw of 1..11: never the one shown last.
constexpr int nextHint(int drawn, int last) {
    if (drawn != last) return drawn;
    return drawn + 1 > 11 ? 1 : drawn + 1;
}
} // namespace hints

class RinkHandlers {
  public:
    explicit RinkHandlers(RinkContext& ctx);

    // Gives the controls their handlers.
    void build();

    void HintClick();
    void ZoomCard(const std::string& picture);
    void HideZoom();

  private:
    void stripLit(bool white);
    void hovered(HoveredCommand command);

    RinkContext& ctx_;
};

} // namespace rondor
