#pragma once
// Form1, the first window of a run: it shows while the other windows and the
// shared pictures load, asks for the conditions of use to be accepted, and
// opens the main menu. A second copy of the program says so here and ends.

#include "core/window_names.h"
#include "platform/window.h"

#include <string_view>

namespace rondor {

class Game;

namespace play_button {

// The play button's animations: which frames of `ImgBluBtn` each runs and at
// what pace. A back-and-forth animation turns at both ends of its range.
struct Animation {
    std::string_view token;
    int first, last; // the range, in the order the frames are first shown
    int intervalMs;
    bool backAndForth;
};
inline constexpr Animation animations[] = {
    {"GoUpZapy", 5, 1, 100, false},     {"GoDwnZapy", 1, 5, 100, false},
    {"UpZapyDwn", 1, 4, 70, true},      {"CircleShrink", 9, 5, 140, false},
    {"CircleGrow", 5, 9, 140, false},   {"CircleUpDwn", 5, 9, 70, true},
};

// The animation a draw of 1..6 chooses in a family ("Zapy" or "Circle").
constexpr const Animation& choose(std::string_view family, int draw) {
    if (family == "Zapy") {
        if (draw == 1 || draw == 4) return animations[0];
        if (draw == 5 || draw == 6) return animations[1];
        return animations[2];
    }
    if (draw == 1 || draw == 3) return animations[3];
    if (draw == 4 || draw == 6) return animations[4];
    return animations[5];
}

} // namespace play_button

class StartWindow : public Window {
  public:
    static constexpr const char* windowName = window_names::start;
    static constexpr std::string_view version = "1.07.09";

    StartWindow(Platform& platform, Game& game);

    // The loading steps, one a tick.
    void LoadingStep();
    // The shared pictures are in (the intermission's timer says so): the
    // agreement and the play button can be reached.
    void EndOfLoading();
    void Agree();
    // The play label: the menu opens three seconds later.
    void LeaveForMenu();
    void AnimationTick();

    int loadingStep() const { return loadingStep_; }
    std::string_view animationToken() const { return animation_ ? animation_->token : std::string_view{}; }

  private:
    void setHeight(double h);
    void startAnimation();
    void stopAnimation();

    Game& game_;
    int loadingStep_ = 0;
    std::string_view family_;
    const play_button::Animation* animation_ = nullptr;
    int frame_ = 0;
    int step_ = 1; // +1 or -1
    bool leftForMenu_ = false;
};

} // namespace rondor
