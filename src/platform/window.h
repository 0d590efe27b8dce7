#pragma once
#include "platform/control.h"
#include "platform/keys.h"
#include "platform/scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rondor {

class Platform;

// A window of the game, as data: its controls, its timers, its public
// procedures (reachable by name from the console) and its events. A Window
// object exists only while the window is loaded; loading again builds a fresh
// one in its design state.
class Window {
public:
    Window(Platform& platform, std::string name);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    Platform& platform() const { return platform_; }

    // ---- building ----
    Control& add(ControlKind kind, const std::string& name, int index = -1);
    // Adds a control array: indexes first..last.
    void addArray(ControlKind kind, const std::string& name, int first, int last);
    Timer& addTimer(const std::string& name, int interval, std::function<void()> onTick = {});
    void addProcedure(const std::string& name, std::function<void()> fn);

    // ---- lookup ----
    Control* find(const std::string& name, int index = -1) const;
    // "ImgPCards(3)" or "LblClock".
    Control* findByFullName(const std::string& fullName) const;
    // For the game's own code: a missing control is a bug (throws std::logic_error).
    Control& control(const std::string& name, int index = -1) const;
    Control& operator()(const std::string& name, int index = -1) const { return control(name, index); }
    Timer* findTimer(const std::string& name) const;
    Timer& timer(const std::string& name) const;
    const std::function<void()>* procedure(const std::string& name) const;
    std::vector<std::string> procedureNames() const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    // Every control of an array, by index order.
    std::vector<Control*> array(const std::string& name) const;

    // Controls in drawing order (bottom first): light controls under windowed
    // ones, then by z-order; a container's children right after it.
    std::vector<Control*> paintOrder() const;
    // The topmost shown control under (x, y) window twips that takes the mouse
    // (shapes, lines and lists never do), or nullptr for the window itself.
    Control* hitTest(double x, double y) const;

    // ---- the window's own properties ----
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);
    // Background picture key.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string key);
    int borderStyle() const { return borderStyle_; } // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 tool
    void setBorderStyle(int s) { borderStyle_ = s; markAllDirty(); }
    bool maximised() const { return maximised_; }
    void setMaximised(bool m);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool visible() const { return visible_; }
    double left() const { return rect_.left; }
    double top() const { return rect_.top; }
    double width() const { return rect_.width; }
    double height() const { return rect_.height; }
    const Rect& rect() const { return rect_; }
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    // Centres the window on the screen: left = (screen width - width) / 2, same for top.
    void centre();
    // The window's area on screen: the whole screen when maximised.
    Rect screenRect() const;

    void show();
    void hide();
    // Unloads this window (through the platform).
    void unload();

    // ---- focus ----
    Control* focused() const { return focused_; }
    // Moves the focus, validating the control that loses it first; false when
    // the validation kept the focus where it was.
    bool setFocus(Control* target);

    // ---- events ----
    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onUnload;
    // Asked before an unload from the close box or the program's end; set cancel to refuse.
    std::function<void(bool& cancel)> onQueryUnload;
    std::function<void(const MouseArgs&)> onMouseDown;
    std::function<void(const MouseArgs&)> onMouseMove;
    std::function<void(const MouseArgs&)> onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    // A key pressed while the window has the keyboard (shift state as the mouse's).
    std::function<void(Key key, int shift)> onKeyPress;

    // ---- repaint bookkeeping ----
    // Bumped on every visible change.
    std::uint64_t revision() const { return revision_; }
    // Areas (window twips) changed since the last call; `all` when everything.
    struct Dirty {
        bool all = false;
        std::vector<Rect> rects;
    };
    Dirty takeDirty();
    void markDirty(const Rect& r);
    void markAllDirty();

private:
    friend class Platform;
    friend class Control;
    int nextZ() { return ++zCounter_; }
    void appendChildrenInOrder(const Control* container, std::vector<Control*>& out) const;

    Platform& platform_;
    std::string name_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byFullName_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::map<std::string, std::function<void()>> procedures_;
    std::string caption_;
    std::string picture_;
    Colour back_ = colours::buttonFace;
    int borderStyle_ = 2;
    bool maximised_ = false;
    bool enabled_ = true;
    bool visible_ = false;
    bool unloading_ = false;
    Rect rect_{0, 0, 4800, 3600};
    Control* focused_ = nullptr;
    int zCounter_ = 0;
    std::uint64_t revision_ = 0;
    Dirty dirty_;
};

} // namespace rondor
