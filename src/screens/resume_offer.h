#pragma once
// The main menu's offer to resume a match that was interrupted (its journal,
// console/match_journal.h, was found at start-up): a small panel of its own on
// the menu, "Reprendre la partie" or "Non, l'oublier". It is up while the
// journal reads and no match is journaled yet.

#include "platform/window.h"

#include <string_view>

namespace rondor {

class Game;

namespace resume_offer {

inline constexpr std::string_view frameName = "FrameReprise";
inline constexpr std::string_view question = "Une partie a été interrompue.";
inline constexpr std::string_view resumeCaption = "Reprendre la partie";
inline constexpr std::string_view declineCaption = "Non, l'oublier";

// Adds the panel, hidden, to the menu.
void build(Window& menu, Game& game);
// Shows the panel when there is a match to resume, hides it otherwise.
void refresh(Window& menu, Game& game);

} // namespace resume_offer
} // namespace rondor
