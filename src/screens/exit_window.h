#pragma once
// FormSortie, the exit confirmation: "Vraiment," / "Terminer la Partie ?".
// " Quitter ARÈNE" closes every window and ends the program; "Annuler" goes
// back where the question came from (the intermission or the main menu); over
// a match in progress the player is first asked whether to keep it. A
// small skater runs or walks round the window's edge on `TimerUniform`.

#include "core/window_names.h"
#include "platform/window.h"

namespace rondor {

class Game;

namespace exit_skater {
// The picture the skater shows after a draw of 1..47: a few draws stand for
// other pictures; a picture never shows twice in a row (11 instead).
constexpr int picture(int draw, int previous) {
    int p = draw;
    switch (draw) {
    case 28: p = 57; break;
    case 29: p = 0; break;
    case 30: p = 36; break;
    case 31: p = 37; break;
    case 38: p = 53; break;
    case 39: p = 54; break;
    case 40: p = 2; break;
    case 41: p = 1; break;
    default: break;
    }
    return p == previous ? 11 : p;
}
} // namespace exit_skater

class ExitWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::exitConfirmation;

    ExitWindow(Platform& platform, Game& game);

    void Confirm();
    void Cancel();
    // During a match that is journaled, " Quitter ARÈNE" first asks whether to
    // keep it for the next start: "Oui" keeps it, "Non" lets it go; either ends.
    void AnswerKeepMatch(bool keep);
    void SkaterTick();

  private:
    void resting();
    void buildKeepQuestion();
    void end();

    Game& game_;
    std::string mode_;      // "WALK", "SKATE1", "SKATE2" or empty
    std::string direction_; // "RIGHTUP" … or empty
    int lastPicture_ = -1;
};

} // namespace rondor
