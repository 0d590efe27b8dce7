#pragma once
// FrmBilan, the player's record of matches: a table with one line a computer
// team and one for all matches (played, won, lost, drawn, goals for and
// against, the longest winning streak, the last ten outcomes), then the last
// ten matches one a line. "Effacer le bilan" asks "Oui"/"Non" before it
// clears the record; "Retour" (or the window's close box) goes back to the
// window it was opened from, the main menu or the intermission.
//
// FrmAvis, the game's message window: one sentence and "D'accord". The record
// tells the player there when it could not be read or written.

#include "core/match_record.h"
#include "core/window_names.h"
#include "platform/window.h"

#include <string>

namespace rondor {

class Game;

namespace bilan_text {
// "2026-12-14T15:30:00" → "14/12/2026 15:30".
std::string shortDate(const std::string& isoDate);
// One of the last ten matches, as its line says it.
std::string matchLine(const MatchResult& m);
} // namespace bilan_text

class BilanWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::bilan;
    static constexpr int teamRows = 8; // rows 1..8; row 0 is the total
    static constexpr int lastRows = 10;

    BilanWindow(Platform& platform, Game& game);

    // Opens the record over `origin`, which hides until "Retour".
    static void openFrom(Game& game, Window& origin);

    // Fills the table and the last matches from the record.
    void refresh();
    // "Effacer le bilan": the question; "Oui" clears, "Non" leaves it.
    void AskClear();
    void ConfirmClear();
    void CancelClear();
    // "Retour".
    void Back();

  private:
    void build();
    void afterClose();
    Game& game_;
    std::string origin_; // the window to go back to
};

class NoticeWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::notice;
    NoticeWindow(Platform& platform, Game& game);
    // Shows `sentence`, after any sentence still shown.
    void tell(const std::string& sentence);

  private:
    Game& game_;
};

} // namespace rondor
