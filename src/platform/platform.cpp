/*
 * Carries the game's windows, input and sound cues on one object. Windows come from registered
 * factories and sit in a bottom-first stack. Each input entry point checks whether the window or
 * control can be reached, tells the recorder when the input is a person's, then runs the handlers
 * inside a DispatchScope. Unloaded windows move to a graveyard and are destroyed only once no
 * dispatch or tick is running, so a handler that unloads its own window keeps running on a live
 * object. A press stores the capture window and the captured and pressed controls, which the
 * release reads to decide on a click.
 */
#include "platform/platform.h"

#include "platform/cue_names.h"

#include <algorithm>
#include <stdexcept>

namespace rondor {

// Maps each result to the console's message; "?" is reached only by a value outside the
// enumeration.
const char* describe(InputResult r) {
    switch (r) {
    case InputResult::Delivered:
        return "delivered";
    case InputResult::WindowNotShown:
        return "the window is not shown";
    case InputResult::WindowDisabled:
        return "the window is disabled";
    case InputResult::ControlHidden:
        return "the control is hidden";
    case InputResult::ControlDisabled:
        return "the control is disabled";
    case InputResult::Held:
        return "input is held while a cue plays";
    }
    return "?";
}

namespace {

// Only these kinds take the keyboard focus when pressed; a press on any other kind, or on the
// window's background, leaves the focus where it was.
bool takesFocus(const Control& c) {
    switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::HScrollBar:
        return true;
    default:
        return false;
    }
}

// Turns window coordinates into the control's own: a press at (300, 200) on a control whose
// absolute rect starts at (100, 50) gives (200, 150); with no control the window coordinates pass
// through unchanged.
MouseArgs argsFor(const Control* c, double wx, double wy, int button, int shift) {
    MouseArgs a;
    a.button = button;
    a.shift = shift;
    if (c) {
        Rect r = c->absoluteRect();
        a.x = wx - r.left;
        a.y = wy - r.top;
    } else {
        a.x = wx;
        a.y = wy;
    }
    return a;
}

// Counts nested dispatches so that windows unloaded by a handler are destroyed
// only when the outermost one has returned.
struct DispatchScope {
    Platform& p;
    int& depth;
    // Nested scopes share one depth counter; only when the outermost closes does afterDispatch
    // run, and it flushes the graveyard only if no tick is running either.
    DispatchScope(Platform& platform, int& d) : p(platform), depth(d) { ++depth; }
    ~DispatchScope() {
        if (--depth == 0) p.afterDispatch();
    }
};

// Salt of the screens' stream (see screenRandom()).
constexpr std::uint64_t screenSalt = 0x5C8EE7;

} // namespace

// The screen stream is forked from the main stream's seed, so one seed fixes both; the afterTick
// hook lets windows unloaded by a timer tick be destroyed once that tick returns.
Platform::Platform(Scheduler& scheduler, Random& random, SoundPort& sound, Screen screen)
    : scheduler_(scheduler), random_(random), screenRandom_(random.fork(screenSalt)), sound_(sound), screen_(screen) {
    scheduler_.afterTick = [this] { afterDispatch(); };
}

Platform::~Platform() {
    // Cleared first so the scheduler can no longer call back into this object once it is gone.
    scheduler_.afterTick = nullptr;
    // Windows go first: their timers belong to the scheduler.
    loaded_.clear();
    graveyard_.clear();
}

void Platform::reseed(std::uint64_t seed) {
    random_.seed(seed);
    // Reseeding the main stream alone would leave the screen stream on the old seed, so the fork
    // is redone from the new one.
    screenRandom_ = random_.fork(screenSalt);
}

Millis Platform::cueLength(std::string_view cue) const {
    // A length set through setCueLength wins; otherwise the sound port is asked on every call.
    if (auto it = cueLengths_.find(cue); it != cueLengths_.end()) return it->second;
    return sound_.lengthOf(std::string(cue));
}

void Platform::setCueLength(std::string_view cue, Millis ms) {
    if (!isCueName(cue)) throw std::logic_error("no sound cue named " + std::string(cue));
    // A negative length is stored as 0, and a zero length neither holds the game nor leaves the
    // channel busy.
    cueLengths_.insert_or_assign(std::string(cue), ms < 0 ? 0 : ms);
}

void Platform::playCue(std::string_view requested, SoundMode mode) {
    const std::string cue = bareCueName(requested);
    // Only the cues of the fixed list exist beside the program: asking for any
    // other is a bug in the game, never a silence.
    if (!isCueName(cue)) throw std::logic_error("no sound cue named " + std::string(requested));
    // Whether the channel is free is read on the game's clock, never on the
    // device's: a run then holds the same way however late its sound is.
    bool played = false;
    const Millis len = cueLength(cue);
    // A no-stop cue is dropped entirely while the channel is busy. Otherwise it plays, and for a
    // positive length it shifts every running timer and holds input for that length: at now 1000
    // with length 400, a timer due at 1200 moves to 1600 and input is held until 1400.
    if (mode == SoundMode::NoStop) {
        if (!cueBusy()) {
            played = soundOn_ && sound_.play(cue, mode);
            cueBusyUntil_ = scheduler_.now() + len;
            if (len > 0) {
                scheduler_.hold(len);
                inputHeldUntil_ = scheduler_.now() + len;
            }
        }
    } else {
        // Other modes always play over whatever the channel holds and never hold input; they only
        // mark the channel busy.
        played = soundOn_ && sound_.play(cue, mode);
        cueBusyUntil_ = scheduler_.now() + len;
    }
    // "1" needs both sound on and the port reporting a play; a no-stop cue dropped for a busy
    // channel leaves "0".
    soundResult.assign(1, played ? '1' : '0');
}

std::vector<std::string> Platform::registeredWindows() const {
    std::vector<std::string> names;
    // factories_ is a std::map, so the names come out sorted.
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    return names;
}

void Platform::registerWindow(const std::string& name, Factory factory) {
    // Registering a name again replaces its factory; a window already loaded under that name is
    // untouched.
    factories_[name] = std::move(factory);
}

Window& Platform::load(const std::string& name) {
    // An already loaded window is returned as it is, and its load event does not run again.
    if (Window* w = find(name)) return *w;
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        std::string msg = "no window named ";
        msg.append(name);
        throw std::logic_error(msg);
    }
    std::unique_ptr<Window> w = it->second(*this);
    Window& ref = *w;
    // The window starts at the bottom of the stack; windowShown later brings it to the top.
    loaded_.insert(loaded_.begin(), std::move(w)); // loaded hidden, under the shown ones
    // onLoad runs once the window is in loaded_, so its handler can already find the window by
    // name.
    if (ref.onLoad) ref.onLoad();
    if (onWindowsChanged) onWindowsChanged();
    return ref;
}

Window* Platform::find(const std::string& name) const {
    // A window that is unloading is skipped, both during its unload event and in the graveyard, so
    // loading its name again makes a fresh instance.
    for (auto& w : loaded_)
        if (w->name() == name && !w->unloading_) return w.get();
    return nullptr;
}

void Platform::unload(const std::string& name) {
    if (Window* w = find(name)) unload(*w);
}

void Platform::unload(Window& w) {
    // The flag turns a second unload of the same window, from its own onUnload or from end(), into
    // a no-op.
    if (w.unloading_) return;
    w.unloading_ = true;
    if (w.onUnload) w.onUnload();
    for (auto& t : w.timers_)
        t->stop();
    w.visible_ = false;
    // Drops the press capture so that a later release cannot reach controls of a window that is
    // about to be destroyed.
    if (captureWindow_ == &w) {
        captureWindow_ = nullptr;
        capture_ = nullptr;
        pressed_ = nullptr;
    }
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& p) { return p.get() == &w; });
    if (it != loaded_.end()) {
        // The object is parked rather than destroyed here, because the handler that asked for the
        // unload may still be running on it.
        graveyard_.push_back(std::move(*it));
        loaded_.erase(it);
    }
    if (onWindowsChanged) onWindowsChanged();
}

std::vector<Window*> Platform::shownWindows() const {
    std::vector<Window*> out;
    for (auto& w : loaded_)
        if (w->visible_) out.push_back(w.get());
    return out;
}

std::vector<Window*> Platform::loadedWindows() const {
    std::vector<Window*> out;
    for (auto& w : loaded_)
        out.push_back(w.get());
    return out;
}

void Platform::bringToFront(Window& w) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& p) { return p.get() == &w; });
    // A window that is not loaded, or is already on top, is left alone and nothing is notified.
    if (it == loaded_.end() || it + 1 == loaded_.end()) return;
    auto keep = std::move(*it);
    loaded_.erase(it);
    loaded_.push_back(std::move(keep));
    if (onWindowsChanged) onWindowsChanged();
}

void Platform::windowShown(Window& w) {
    // bringToFront notifies only when it moves the window, so this notification also covers a
    // window that was already on top.
    bringToFront(w);
    if (onWindowsChanged) onWindowsChanged();
}

void Platform::windowHidden(Window& w) {
    // Hiding the window that holds the capture cancels the press, as unloading it does.
    if (captureWindow_ == &w) {
        captureWindow_ = nullptr;
        capture_ = nullptr;
        pressed_ = nullptr;
    }
    if (onWindowsChanged) onWindowsChanged();
}

void Platform::end() {
    if (ended_) return;
    ended_ = true;
    // A window whose own unload ends the program is already on its way out:
    // it leaves when its unload returns.
    for (;;) {
        // The search restarts from the top each time because an unload's handlers may load or
        // unload other windows; windows already unloading are passed over, so the loop stops once
        // every remaining window is unloading.
        auto it = std::find_if(loaded_.rbegin(), loaded_.rend(), [](auto& w) { return !w->unloading_; });
        if (it == loaded_.rend()) break;
        unload(**it);
    }
    if (onWindowsChanged) onWindowsChanged();
}

InputRecorder* Platform::recording() const {
    // Input given from inside a handler (depth above 0) or during a timer tick follows from an
    // earlier input, so it is not recorded.
    if (!recorder_ || dispatchDepth_ > 0 || scheduler_.inTick()) return nullptr;
    return recorder_;
}

void Platform::afterDispatch() {
    // During a nested dispatch or a tick, the flush is left to the outermost scope or to the
    // tick's afterTick call.
    if (dispatchDepth_ > 0 || scheduler_.inTick()) return;
    flushGraveyard();
}

void Platform::flushGraveyard() {
    // Destroying a window can run destructors that unload more; loop until calm.
    while (!graveyard_.empty()) {
        // Moving the list out first lets windows unloaded by these destructors land in a fresh
        // graveyard_, which the next round empties.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

InputResult Platform::reachable(const Control& c) const {
    const Window& w = c.window();
    // The order fixes the message: a held input is reported as held even when its window is also
    // hidden or disabled.
    if (inputHeld()) return InputResult::Held;
    if (ended_ || w.unloading_ || !w.visible_) return InputResult::WindowNotShown;
    if (!w.enabled_) return InputResult::WindowDisabled;
    if (!c.shown()) return InputResult::ControlHidden;
    if (!c.effectivelyEnabled()) return InputResult::ControlDisabled;
    return InputResult::Delivered;
}

// ---- pointer input from the skin ----

void Platform::deliverDown(Window& w, Control* c, const MouseArgs& a) {
    // A control gets the press with its own index; a press on no control goes to the window's
    // handler.
    if (c) {
        if (c->onMouseDown) c->onMouseDown(c->index(), a);
    } else if (w.onMouseDown) {
        w.onMouseDown(a);
    }
}

void Platform::pointerDown(Window& w, double x, double y, int button, int shift) {
    // Refused input is dropped without a result, unlike the console's gestures, which report why.
    if (ended_ || inputHeld() || !w.visible_ || !w.enabled_) return;
    if (InputRecorder* r = recording()) r->pointer(PointerEvent::Down, w, x, y, button, shift);
    DispatchScope scope(*this, dispatchDepth_);
    Control* c = w.hitTest(x, y);
    // The press is neither delivered nor captured, so the release that follows finds no capture
    // and gives no click.
    if (c && !c->effectivelyEnabled()) return; // a disabled control swallows the press
    // If the game keeps the focus elsewhere, the press goes no further and nothing is captured.
    if (c && takesFocus(*c) && !w.setFocus(c)) return;
    // A press on the background is captured too, with a null control, so the release can still
    // give the window's click.
    captureWindow_ = &w;
    capture_ = c;
    pressed_ = c;
    deliverDown(w, c, argsFor(c, x, y, button, shift));
}

void Platform::pointerMove(Window& w, double x, double y, int button, int shift) {
    if (ended_ || inputHeld() || !w.visible_ || !w.enabled_) return;
    if (InputRecorder* r = recording()) r->pointer(PointerEvent::Move, w, x, y, button, shift);
    DispatchScope scope(*this, dispatchDepth_);
    // While a button is down after a press in this window, moves go to the captured control even
    // outside it, with coordinates relative to it, which can be negative.
    if (captureWindow_ == &w && button != 0) {
        MouseArgs a = argsFor(capture_, x, y, button, shift);
        if (capture_) {
            if (capture_->onMouseMove) capture_->onMouseMove(capture_->index(), a);
        } else if (w.onMouseMove) {
            w.onMouseMove(a);
        }
        return;
    }
    Control* c = w.hitTest(x, y);
    // Hovering over a disabled control counts as hovering over the window.
    if (c && !c->effectivelyEnabled()) c = nullptr;
    MouseArgs a = argsFor(c, x, y, button, shift);
    if (c) {
        if (c->onMouseMove) c->onMouseMove(c->index(), a);
    } else if (w.onMouseMove) {
        w.onMouseMove(a);
    }
}

void Platform::pointerUp(Window& w, double x, double y, int button, int shift) {
    // Held input and a disabled window do not block a release, so a press that started earlier can
    // still end its capture.
    if (ended_ || !w.visible_) return;
    if (InputRecorder* r = recording()) r->pointer(PointerEvent::Up, w, x, y, button, shift);
    DispatchScope scope(*this, dispatchDepth_);
    if (captureWindow_ != &w) return; // the press happened elsewhere
    Control* c = capture_;
    Control* pressed = pressed_;
    // The capture is cleared before the handlers run, so a press started from onMouseUp begins on
    // a clean state.
    captureWindow_ = nullptr;
    capture_ = nullptr;
    pressed_ = nullptr;
    MouseArgs a = argsFor(c, x, y, button, shift);
    if (c) {
        if (c->onMouseUp) c->onMouseUp(c->index(), a);
    } else if (w.onMouseUp) {
        w.onMouseUp(a);
    }
    // The release that follows a double-click ends the capture but gives no click.
    if (suppressClick_) {
        suppressClick_ = false;
        return;
    }
    // A click when the release happens over the control that was pressed.
    if (find(w.name()) != &w) return; // the handler unloaded the window
    Control* under = w.hitTest(x, y);
    // A click needs the release over the same control that was pressed: press on one button and
    // release over another, and neither gets onClick. A press and release both on the background
    // gives the window's click.
    if (pressed && under == pressed && pressed->effectivelyEnabled() && pressed->shown()) {
        // The check box toggles and the option button turns on before onClick, so the handler
        // already sees the new value.
        if (pressed->kind() == ControlKind::CheckBox) pressed->setValue(pressed->value() == 0 ? 1 : 0);
        if (pressed->kind() == ControlKind::OptionButton) pressed->setValue(1);
        if (pressed->onClick) pressed->onClick(pressed->index());
    } else if (!pressed && !under && w.onClick) {
        w.onClick();
    }
}

void Platform::pointerDoubleClick(Window& w, double x, double y, int button, int shift) {
    if (ended_ || inputHeld() || !w.visible_ || !w.enabled_) return;
    if (InputRecorder* r = recording()) r->pointer(PointerEvent::DoubleClick, w, x, y, button, shift);
    DispatchScope scope(*this, dispatchDepth_);
    Control* c = w.hitTest(x, y);
    if (c && !c->effectivelyEnabled()) return;
    // Captured like a press so that the following release is matched, while suppressClick_ keeps
    // that release from being a click.
    captureWindow_ = &w;
    capture_ = c;
    pressed_ = c;
    suppressClick_ = true; // the second release of a double-click is no click
    (void)button;
    (void)shift;
    if (c) {
        if (c->onDblClick) c->onDblClick(c->index());
    } else if (w.onDblClick) {
        w.onDblClick();
    }
}

// ---- the keyboard ----

InputResult Platform::keyPress(Window& w, Key key, int shift) {
    // A hidden or disabled window is reported before a hold here, the reverse of reachable's
    // order.
    if (ended_ || w.unloading_ || !w.visible_) return InputResult::WindowNotShown;
    if (!w.enabled_) return InputResult::WindowDisabled;
    if (inputHeld()) return InputResult::Held;
    if (InputRecorder* r = recording()) r->keyPress(w, key, shift);
    DispatchScope scope(*this, dispatchDepth_);
    if (w.onKeyPress) w.onKeyPress(key, shift);
    return InputResult::Delivered;
}

// ---- whole gestures from the console ----

InputResult Platform::click(Control& c, int button) {
    InputResult r = reachable(c);
    if (r != InputResult::Delivered) return r;
    if (InputRecorder* rec = recording()) rec->click(c, button);
    DispatchScope scope(*this, dispatchDepth_);
    Window& w = c.window();
    // A refused focus still returns Delivered: the click reached the game, which chose to keep the
    // focus.
    if (takesFocus(c) && !w.setFocus(&c)) return InputResult::Delivered;
    // The press is placed at half the control's width and height, in the control's own
    // coordinates.
    MouseArgs a{button, 0, c.width() / 2, c.height() / 2};
    if (c.onMouseDown) c.onMouseDown(c.index(), a);
    // A handler may unload, hide or disable the control, or start a hold; reachability is checked
    // again so the later steps stop there.
    if (reachable(c) != InputResult::Delivered) return InputResult::Delivered;
    if (c.onMouseUp) c.onMouseUp(c.index(), a);
    if (reachable(c) != InputResult::Delivered) return InputResult::Delivered;
    if (c.kind() == ControlKind::CheckBox) c.setValue(c.value() == 0 ? 1 : 0);
    if (c.kind() == ControlKind::OptionButton) c.setValue(1);
    if (c.onClick) c.onClick(c.index());
    return InputResult::Delivered;
}

InputResult Platform::doubleClick(Control& c) {
    // One scope over both halves: a window the first click unloads stays in
    // the graveyard until the second half has looked at its control.
    if (reachable(c) == InputResult::Delivered)
        if (InputRecorder* rec = recording()) rec->doubleClick(c);
    // Inside this scope the nested click sees a depth above 0 and does not record itself, so the
    // double-click is recorded only once.
    DispatchScope scope(*this, dispatchDepth_);
    InputResult r = click(c);
    if (r != InputResult::Delivered) return r;
    if (reachable(c) != InputResult::Delivered) return InputResult::Delivered;
    // After click's press, release and click come the double-click event and a second release, in
    // that order.
    MouseArgs a{1, 0, c.width() / 2, c.height() / 2};
    if (c.onDblClick) c.onDblClick(c.index());
    if (reachable(c) != InputResult::Delivered) return InputResult::Delivered;
    if (c.onMouseUp) c.onMouseUp(c.index(), a);
    return InputResult::Delivered;
}

InputResult Platform::mouseDown(Control& c, double x, double y, int button) {
    InputResult r = reachable(c);
    if (r != InputResult::Delivered) return r;
    if (InputRecorder* rec = recording()) rec->controlPointer(PointerEvent::Down, c, x, y, button);
    DispatchScope scope(*this, dispatchDepth_);
    // If the game keeps the focus elsewhere, the press is not delivered to the control, though
    // Delivered is returned.
    if (takesFocus(c) && !c.window().setFocus(&c)) return InputResult::Delivered;
    if (c.onMouseDown) c.onMouseDown(c.index(), MouseArgs{button, 0, x, y});
    return InputResult::Delivered;
}

InputResult Platform::mouseMove(Control& c, double x, double y, int button) {
    InputResult r = reachable(c);
    if (r != InputResult::Delivered) return r;
    if (InputRecorder* rec = recording()) rec->controlPointer(PointerEvent::Move, c, x, y, button);
    DispatchScope scope(*this, dispatchDepth_);
    if (c.onMouseMove) c.onMouseMove(c.index(), MouseArgs{button, 0, x, y});
    return InputResult::Delivered;
}

InputResult Platform::mouseUp(Control& c, double x, double y, int button) {
    InputResult r = reachable(c);
    if (r != InputResult::Delivered) return r;
    if (InputRecorder* rec = recording()) rec->controlPointer(PointerEvent::Up, c, x, y, button);
    DispatchScope scope(*this, dispatchDepth_);
    if (c.onMouseUp) c.onMouseUp(c.index(), MouseArgs{button, 0, x, y});
    return InputResult::Delivered;
}

InputResult Platform::typeText(Control& c, const std::string& text) {
    InputResult r = reachable(c);
    if (r != InputResult::Delivered) return r;
    if (InputRecorder* rec = recording()) rec->typeText(c, text);
    DispatchScope scope(*this, dispatchDepth_);
    // The text is set only once the control has taken the focus; a refusal still returns
    // Delivered.
    if (!c.window().setFocus(&c)) return InputResult::Delivered;
    c.setText(text);
    return InputResult::Delivered;
}

InputResult Platform::pickItem(Control& c, int index) {
    InputResult r = reachable(c);
    if (r != InputResult::Delivered) return r;
    if (InputRecorder* rec = recording()) rec->pickItem(c, index);
    DispatchScope scope(*this, dispatchDepth_);
    if (!c.window().setFocus(&c)) return InputResult::Delivered;
    // As with text, the item is picked only after the control takes the focus.
    c.setListIndex(index);
    return InputResult::Delivered;
}

InputResult Platform::closeBox(Window& w) {
    if (ended_ || w.unloading_ || !w.visible_) return InputResult::WindowNotShown;
    if (!w.enabled_) return InputResult::WindowDisabled;
    if (inputHeld()) return InputResult::Held;
    if (InputRecorder* r = recording()) r->closeBox(w);
    DispatchScope scope(*this, dispatchDepth_);
    bool cancel = false;
    // The handler may set cancel to keep the window, or may unload or replace it itself, so unload
    // runs only if this object is still the loaded window of its name.
    if (w.onQueryUnload) w.onQueryUnload(cancel);
    if (!cancel && find(w.name()) == &w) unload(w);
    return InputResult::Delivered;
}

bool Platform::focus(Control& c) {
    Window& w = c.window();
    // A control that already has the focus returns true without any reachability check or
    // recording.
    if (w.focused() == &c) return true;
    if (reachable(c) != InputResult::Delivered) return false;
    if (InputRecorder* r = recording()) r->focus(c);
    DispatchScope scope(*this, dispatchDepth_);
    return w.setFocus(&c);
}

bool Platform::programClose(const std::function<bool()>& ask) {
    if (ended_) return true;
    if (InputRecorder* r = recording()) r->programClose();
    DispatchScope scope(*this, dispatchDepth_);
    // Anything ask does runs inside the scope, so it is not recorded as a person's input.
    return ask();
}

} // namespace rondor
