/*
 * Builds and queries a window's controls, timers and named procedures, and keeps its repaint
 * bookkeeping. Controls are owned by a vector in the order they were added and are indexed by full
 * name in a map that refuses duplicates, while timers are found by a linear scan. Drawing and
 * mouse hit tests share one order, built recursively from each control's container, windowed flag
 * and z value. The setters for caption, colour, picture, size and maximised state raise the
 * revision and mark the whole window dirty, and the painter drains those areas with takeDirty.
 */
#include "platform/window.h"

#include "platform/platform.h"

#include <algorithm>
#include <stdexcept>

namespace rondor {

Window::Window(Platform& platform, std::string name) : platform_(platform), name_(std::move(name)) {}

Window::~Window() = default;

Control& Window::add(ControlKind kind, const std::string& name, int index) {
    // Each new control starts with the next z value, so it sits above every control added before
    // it in the same group.
    auto c = std::make_unique<Control>(*this, kind, name, index);
    c->z_ = nextZ();
    Control& ref = *c;
    // The map's key is fullName(), such as "ImgPCards(3)" or a bare name for index -1. A duplicate
    // throws before the control joins controls_, so its unique_ptr frees it.
    auto [it, inserted] = byFullName_.emplace(ref.fullName(), &ref);
    if (!inserted) throw std::logic_error("control added twice: " + name_ + "." + ref.fullName());
    controls_.push_back(std::move(c));
    markAllDirty();
    return ref;
}

void Window::addArray(ControlKind kind, const std::string& name, int first, int last) {
    // The range is inclusive: first 1 and last 4 add indexes 1 to 4, and a last below first adds
    // nothing.
    for (int i = first; i <= last; ++i) add(kind, name, i);
}

Timer& Window::addTimer(const std::string& name, int interval, std::function<void()> onTick) {
    // Timer names are unique within a window, and this check is a linear scan of timers_.
    if (findTimer(name)) throw std::logic_error("timer added twice: " + name_ + "." + name);
    auto t = std::make_unique<Timer>(platform_.scheduler(), name, std::move(onTick));
    // The interval goes through setInterval after construction, so Timer's rules on restarting the
    // count apply here as well.
    t->setInterval(interval);
    timers_.push_back(std::move(t));
    return *timers_.back();
}

// A second procedure with the same name replaces the first, unlike controls and timers, which
// throw.
void Window::addProcedure(const std::string& name, std::function<void()> fn) { procedures_[name] = std::move(fn); }

Control* Window::find(const std::string& name, int index) const {
    // Builds the same key as fullName(); a negative index means a control that is in no array.
    std::string key = index < 0 ? name : name + "(" + std::to_string(index) + ")";
    auto it = byFullName_.find(key);
    return it == byFullName_.end() ? nullptr : it->second;
}

Control* Window::findByFullName(const std::string& fullName) const {
    auto it = byFullName_.find(fullName);
    return it == byFullName_.end() ? nullptr : it->second;
}

Control& Window::control(const std::string& name, int index) const {
    if (Control* c = find(name, index)) return *c;
    throw std::logic_error("no control " + name_ + "." + name + (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
}

Timer* Window::findTimer(const std::string& name) const {
    for (auto& t : timers_)
        if (t->name() == name) return t.get();
    return nullptr;
}

Timer& Window::timer(const std::string& name) const {
    if (Timer* t = findTimer(name)) return *t;
    throw std::logic_error("no timer " + name_ + "." + name);
}

// The pointer points into procedures_ and stays good only while the map is unchanged; an unknown
// name gives nullptr.
const std::function<void()>* Window::procedure(const std::string& name) const {
    auto it = procedures_.find(name);
    return it == procedures_.end() ? nullptr : &it->second;
}

std::vector<std::string> Window::procedureNames() const {
    std::vector<std::string> out;
    // Names come out sorted, because std::map keeps its keys in order.
    for (auto& [n, f] : procedures_) out.push_back(n);
    return out;
}

std::vector<Control*> Window::array(const std::string& name) const {
    std::vector<Control*> out;
    // Only array members (index 0 or more) count, and sorting puts them in index order rather than
    // the order they were added.
    for (auto& c : controls_)
        if (c->name() == name && c->index() >= 0) out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
    return out;
}

void Window::appendChildrenInOrder(const Control* container, std::vector<Control*>& out) const {
    // Gathers one level, the controls whose container is `container`; image lists are left out of
    // both painting and hit testing.
    std::vector<Control*> level;
    for (auto& c : controls_)
        if (c->container_ == container && c->kind() != ControlKind::ImageList) level.push_back(c.get());
    std::stable_sort(level.begin(), level.end(), [](const Control* a, const Control* b) {
        // Light (non-windowed) controls sort before windowed ones, and lower z comes first within
        // each group. stable_sort keeps the order of addition for ties.
        if (a->isWindowed() != b->isWindowed()) return !a->isWindowed();
        return a->zOrder() < b->zOrder();
    });
    for (Control* c : level) {
        out.push_back(c);
        // The walk is depth first, so a container's children follow it directly: they paint over
        // it and before its later siblings.
        if (c->isContainer()) appendChildrenInOrder(c, out);
    }
}

std::vector<Control*> Window::paintOrder() const {
    std::vector<Control*> out;
    out.reserve(controls_.size());
    appendChildrenInOrder(nullptr, out);
    return out;
}

Control* Window::hitTest(double x, double y) const {
    // The paint order is walked backwards so that the topmost control is tried first.
    auto order = paintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (c->kind() == ControlKind::Shape || c->kind() == ControlKind::Line) continue;
        if (!c->shown()) continue;
        if (!c->absoluteRect().contains(x, y)) continue;
        // A child is clipped by its containers.
        bool inside = true;
        // Every container up the chain must also hold the point; a point inside a child's rect but
        // outside a container falls through to what lies beneath.
        for (Control* p = c->container(); p; p = p->container())
            if (!p->absoluteRect().contains(x, y)) inside = false;
        if (inside) return c;
    }
    return nullptr;
}

void Window::setCaption(std::string c) {
    // Each setter returns early when nothing changes, so the revision and dirty state move only on
    // a real change.
    if (c == caption_) return;
    caption_ = std::move(c);
    markAllDirty();
}

void Window::setBackColor(Colour c) {
    if (c == back_) return;
    back_ = c;
    markAllDirty();
}

void Window::setPicture(std::string key) {
    if (key == picture_) return;
    picture_ = std::move(key);
    markAllDirty();
}

void Window::setMaximised(bool m) {
    if (m == maximised_) return;
    maximised_ = m;
    markAllDirty();
    // Maximising also notifies the platform, since screenRect then becomes the whole screen.
    if (platform_.onWindowsChanged) platform_.onWindowsChanged();
}

void Window::move(double left, double top) { move(left, top, rect_.width, rect_.height); }

void Window::move(double left, double top, double width, double height) {
    // A negative width or height is clamped to 0, and moving to the same rect does nothing.
    Rect r{left, top, std::max(0.0, width), std::max(0.0, height)};
    if (r == rect_) return;
    rect_ = r;
    markAllDirty();
}

void Window::centre() {
    const Screen& s = platform_.screen();
    // Example: a screen 15360 twips wide and the default 4800-twip window give left = (15360 -
    // 4800) / 2 = 5280.
    move(0.5 * (s.widthTwips() - rect_.width), 0.5 * (s.heightTwips() - rect_.height));
}

Rect Window::screenRect() const {
    if (maximised_) return Rect{0, 0, platform_.screen().widthTwips(), platform_.screen().heightTwips()};
    return rect_;
}

void Window::show() {
    // A window that is being unloaded is not shown again.
    if (unloading_) return;
    bool wasVisible = visible_;
    visible_ = true;
    markAllDirty();
    // The platform is told before onActivate runs, and activation fires on every show while the
    // window is enabled, even if it was already visible.
    platform_.windowShown(*this);
    (void)wasVisible;
    // Shown or brought in front while enabled: the window is activated.
    if (enabled_ && onActivate) onActivate();
}

void Window::hide() {
    // Hiding a hidden window does nothing; hiding marks nothing dirty itself and leaves the rest
    // to the platform.
    if (!visible_) return;
    visible_ = false;
    platform_.windowHidden(*this);
}

void Window::unload() { platform_.unload(*this); }

bool Window::setFocus(Control* target) {
    // Focusing the control that already has the focus succeeds and fires no events.
    if (target == focused_) return true;
    // Validation runs only when the focus moves to another control. Clearing the focus (nullptr)
    // never asks, and a cancel leaves the focus as it was and fires no events.
    if (focused_ && focused_->onValidate && target != nullptr) {
        bool cancel = false;
        focused_->onValidate(focused_->index(), cancel);
        if (cancel) return false;
    }
    // focused_ changes before either event runs, so a handler that reads focused() sees the new
    // target.
    Control* old = focused_;
    focused_ = target;
    if (old && old->onLostFocus) old->onLostFocus(old->index());
    if (target && target->onGotFocus) target->onGotFocus(target->index());
    return true;
}

Window::Dirty Window::takeDirty() {
    // Hands over the collected areas and starts fresh by assigning a new Dirty, rather than
    // relying on the state of a moved-from vector.
    Dirty d = std::move(dirty_);
    dirty_ = Dirty{};
    return d;
}

void Window::markDirty(const Rect& r) {
    // The revision rises even when the area is empty or already covered by a full repaint.
    ++revision_;
    if (dirty_.all) return;
    // Once 64 rectangles are stored, the 65th request makes the whole window dirty and drops the
    // list.
    if (dirty_.rects.size() >= 64) {
        dirty_.all = true;
        dirty_.rects.clear();
        return;
    }
    // An area of zero width or height raises the revision but is not stored.
    if (r.width > 0 && r.height > 0) dirty_.rects.push_back(r);
}

void Window::markAllDirty() {
    ++revision_;
    dirty_.all = true;
    dirty_.rects.clear();
}

} // namespace rondor
