#pragma once
#include "platform/input_recorder.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/sound.h"
#include "platform/window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rondor {

// The screen as the game sees it: 800 × 600 pixels at 15 twips a pixel unless
// told otherwise. The skin scales the whole screen to its real window.
struct Screen {
    int widthPixels = 800;
    int heightPixels = 600;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    // The display the game is really shown on, when the game lays itself out
    // on another screen than it (the app scales an 800 × 600 screen to its
    // window); 0 when they are the same.
    int displayWidthPixels = 0;
    int displayHeightPixels = 0;
    int displayWidth() const { return displayWidthPixels > 0 ? displayWidthPixels : widthPixels; }
    int displayHeight() const { return displayHeightPixels > 0 ? displayHeightPixels : heightPixels; }
    double widthTwips() const { return double(widthPixels) * twipsPerPixelX; }
    double heightTwips() const { return double(heightPixels) * twipsPerPixelY; }
};

// Why an input was not delivered, for the console's messages.
enum class InputResult { Delivered, WindowNotShown, WindowDisabled, ControlHidden, ControlDisabled, Held };
const char* describe(InputResult r);

// The services the game stands on: windows by name, timers, chance, sound, the
// screen. One object per program run; the app and the console each make one.
class Platform {
  public:
    Platform(Scheduler& scheduler, Random& random, SoundPort& sound, Screen screen = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    // The screens' own chance (the menu's blinks, skaters and demonstration
    // shots, the start window's looks): a second stream from the same seed, so
    // that the time a player spends in the menus never changes the match.
    Random& screenRandom() { return screenRandom_; }
    SoundPort& soundPort() { return sound_; }
    // Both streams again from `seed`, as if the run had started with it (a
    // recorded run's header, before the program starts).
    void reseed(std::uint64_t seed);
    const Screen& screen() const { return screen_; }
    void setScreen(Screen s) { screen_ = s; }

    // Whether another copy of the program is already running.
    bool anotherCopyRunning = false;

    // ---- sound ----
    // Plays a cue by file name in one of the two modes; the result ("1" when the
    // cue played, "0" otherwise) is kept in soundResult and read by nobody. The
    // name may carry a folder ("\OffSNDSon\VskFrmz.wav"); its bare file name
    // must be one of `cueNames`, or the request throws std::logic_error.
    void playCue(std::string_view cue, SoundMode mode = SoundMode::Async);
    std::string soundResult;
    // The one channel plays the last cue for its length, counted on the game's
    // clock (not the device's), so a no-stop cue holds the game the same way in
    // the window and in a replay. A cue's length is the port's unless set here.
    bool cueBusy() const { return scheduler_.now() < cueBusyUntil_; }
    Millis cueLength(std::string_view cue) const;
    void setCueLength(std::string_view cue, Millis ms);
    // Sound off: no cue reaches the port, and nothing else changes (a no-stop
    // cue still holds the game for its length, the channel is still busy).
    bool soundOn() const { return soundOn_; }
    void setSoundOn(bool on) { soundOn_ = on; }

    // ---- windows ----
    using Factory = std::function<std::unique_ptr<Window>(Platform&)>;
    void registerWindow(const std::string& name, Factory factory);
    bool knowsWindow(const std::string& name) const { return factories_.count(name) != 0; }
    // Every window name registered, in name order.
    std::vector<std::string> registeredWindows() const;
    // Loads the window if it is not loaded (hidden, in its design state, its
    // load event run) and returns it. A name nobody registered is a bug.
    Window& load(const std::string& name);
    // The loaded window of that name, or nullptr: nothing is ever loaded by
    // merely looking at it.
    Window* find(const std::string& name) const;
    bool isLoaded(const std::string& name) const { return find(name) != nullptr; }
    // Runs the unload event and removes the window; its timers stop at once. The
    // object itself is destroyed when the current handler has returned.
    void unload(const std::string& name);
    void unload(Window& w);
    // Shown windows, bottom first.
    std::vector<Window*> shownWindows() const;
    std::vector<Window*> loadedWindows() const;
    void bringToFront(Window& w);

    // The program's end: every window unloaded, nothing more runs.
    void end();
    bool ended() const { return ended_; }

    // ---- input, as a person gives it ----
    // Pointer events in window twips; the platform finds the control, keeps the
    // capture between a press and its release, and sends the click.
    void pointerDown(Window& w, double x, double y, int button = 1, int shift = 0);
    void pointerMove(Window& w, double x, double y, int button = 0, int shift = 0);
    void pointerUp(Window& w, double x, double y, int button = 1, int shift = 0);
    void pointerDoubleClick(Window& w, double x, double y, int button = 1, int shift = 0);
    // A whole click on a control (press and release at its centre), as the
    // console gives it; checks what a person could click.
    InputResult click(Control& c, int button = 1);
    InputResult doubleClick(Control& c);
    InputResult mouseDown(Control& c, double x, double y, int button = 1);
    InputResult mouseMove(Control& c, double x, double y, int button = 0);
    InputResult mouseUp(Control& c, double x, double y, int button = 1);
    InputResult typeText(Control& c, const std::string& text);
    InputResult pickItem(Control& c, int index);
    // The window's close box: asks the window, then unloads it.
    InputResult closeBox(Window& w);
    // A key pressed while the window has the keyboard; the window's handler
    // decides what it does. Refused as a pointer is: ended, held, hidden or
    // disabled window.
    InputResult keyPress(Window& w, Key key, int shift = 0);
    // Whether a person could reach this control now.
    InputResult reachable(const Control& c) const;
    // The person moved the keyboard's focus to a control (the skin's tab or
    // click on a field); false when the game kept it where it was.
    bool focus(Control& c);
    // The program's own close box: `ask` is the game's answer (true: end now);
    // whatever the game does meanwhile is not a person's input.
    bool programClose(const std::function<bool()>& ask);
    // Told of every person's input from now on (nullptr: nobody).
    void setInputRecorder(InputRecorder* recorder) { recorder_ = recorder; }

    // While a no-stop cue plays, input is held.
    bool inputHeld() const { return scheduler_.now() < inputHeldUntil_; }

    // Called when the set of loaded or shown windows changed (for the skin).
    std::function<void()> onWindowsChanged;
    // Called after every input or tick dispatch (for the skin's repaint).
    void afterDispatch();

  private:
    friend class Window;
    void windowShown(Window& w);
    void windowHidden(Window& w);
    void flushGraveyard();
    void deliverDown(Window& w, Control* c, const MouseArgs& a);

    Scheduler& scheduler_;
    Random& random_;
    Random screenRandom_;
    SoundPort& sound_;
    Screen screen_;
    std::map<std::string, Factory> factories_;
    std::vector<std::unique_ptr<Window>> loaded_; // stacking order, bottom first
    std::vector<std::unique_ptr<Window>> graveyard_;
    Window* captureWindow_ = nullptr;
    Control* capture_ = nullptr;
    Control* pressed_ = nullptr;
    Millis inputHeldUntil_ = 0;
    Millis cueBusyUntil_ = 0;
    bool soundOn_ = true;
    std::map<std::string, Millis, std::less<>> cueLengths_;
    InputRecorder* recorder_ = nullptr;
    // The recorder, when the input now given is a person's (not given by a
    // handler or a tick).
    InputRecorder* recording() const;
    bool ended_ = false;
    bool suppressClick_ = false;
    int dispatchDepth_ = 0;
};

} // namespace rondor
