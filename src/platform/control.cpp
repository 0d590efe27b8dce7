/*
 * Holds the state of one window control and turns each property change into repaint requests on
 * its Window. The setters compare first, then call touch before and after the change so that both
 * the old and the new area are marked dirty. touch hands the window the control's absolute
 * rectangle, found by adding each container's offset. Value, text and list changes then call
 * onChange or onClick with the control's array index. Option buttons reach into the window's
 * control list to clear their siblings.
 */
#include "platform/control.h"

#include "platform/window.h"

#include <algorithm>
#include <cmath>

namespace rondor {

namespace {

// The characters of a UTF-8 text (its bytes less the continuation bytes).
int characterCount(const std::string& text) {
    // Counts every byte whose top two bits are not 10, so "é", which is two bytes, counts as one
    // character.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

const char* controlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Picture: return "Picture";
    case ControlKind::Label: return "Label";
    case ControlKind::Shape: return "Shape";
    case ControlKind::Line: return "Line";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::Frame: return "Frame";
    case ControlKind::Button: return "Button";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::HScrollBar: return "HScrollBar";
    case ControlKind::ImageList: return "ImageList";
    case ControlKind::HtmlView: return "HtmlView";
    }
    // Reached only for a value outside the listed kinds, such as one cast from an integer.
    return "?";
}

// Applies kind-specific defaults over the member initialisers. Labels stay opaque while pictures,
// lines and shapes start transparent. Text, list and combo boxes get a white back and a single
// border, picture boxes get a border, and image lists start hidden.
Control::Control(Window& window, ControlKind kind, std::string name, int index)
    : window_(window), kind_(kind), name_(std::move(name)), index_(index) {
    switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Picture:
    case ControlKind::Line:
    case ControlKind::Shape: backTransparent_ = (kind_ != ControlKind::Label); break;
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        back_ = colours::white;
        borderStyle_ = 1;
        break;
    case ControlKind::PictureBox: borderStyle_ = 1; break;
    default: break;
    }
    if (kind_ == ControlKind::ImageList) visible_ = false;
}

std::string Control::fullName() const {
    // A negative index means the control is not in an array, so the bare name is used.
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

bool Control::isWindowed() const {
    switch (kind_) {
    case ControlKind::Picture:
    case ControlKind::Label:
    case ControlKind::Shape:
    case ControlKind::Line:
    // These light kinds return false; every kind not named here counts as windowed.
    case ControlKind::ImageList: return false;
    default: return true;
    }
}

void Control::touch() {
    if (kind_ == ControlKind::Line) {
        // A line's box is the bounds of its end points grown by 30 twips on each side. A line from
        // (100, 100) to (400, 100) marks left 70, top 70, width 360, height 60, which gives a
        // horizontal line an area even though it has no height of its own.
        Rect r{std::min(x1_, x2_) - 30, std::min(y1_, y2_) - 30, std::abs(x2_ - x1_) + 60,
               std::abs(y2_ - y1_) + 60};
        // The padded box is then shifted by the container's absolute origin.
        if (container_) {
            Rect c = container_->absoluteRect();
            r.left += c.left;
            r.top += c.top;
        }
        window_.markDirty(r);
        return;
    }
    window_.markDirty(absoluteRect());
}

void Control::setContainer(Control* c) {
    // Touching before and after repaints both the area under the old container and the area under
    // the new one.
    touch();
    container_ = c;
    touch();
}

Rect Control::absoluteRect() const {
    Rect r = rect_;
    // Adds each container's left and top, all the way up the chain; width and height stay the
    // control's own.
    for (Control* c = container_; c; c = c->container_) {
        r.left += c->rect_.left;
        r.top += c->rect_.top;
    }
    return r;
}

// Shared body of the simple setters. An equal value returns without any repaint; otherwise the old
// area is touched, the field is set and the new area is touched.
#define RONDOR_SETTER(field, value)                                                                          \
    if (field == value) return *this;                                                                        \
    touch();                                                                                                 \
    field = value;                                                                                           \
    touch();                                                                                                 \
    return *this

Control& Control::setLeft(double v) { RONDOR_SETTER(rect_.left, v); }
Control& Control::setTop(double v) { RONDOR_SETTER(rect_.top, v); }
// The width is clamped at zero before the comparison, so setWidth(-5) on a zero-width control
// changes nothing and marks nothing.
Control& Control::setWidth(double v) { RONDOR_SETTER(rect_.width, std::max(0.0, v)); }
Control& Control::setHeight(double v) { RONDOR_SETTER(rect_.height, std::max(0.0, v)); }
// Compares the whole rectangle, so moving to the current place is a no-op.
Control& Control::move(double left, double top) {
    Rect r{left, top, rect_.width, rect_.height};
    RONDOR_SETTER(rect_, r);
}
Control& Control::move(double left, double top, double width, double height) {
    Rect r{left, top, std::max(0.0, width), std::max(0.0, height)};
    RONDOR_SETTER(rect_, r);
}
Control& Control::setVisible(bool v) { RONDOR_SETTER(visible_, v); }
Control& Control::setEnabled(bool v) { RONDOR_SETTER(enabled_, v); }
Control& Control::setCaption(std::string v) { RONDOR_SETTER(caption_, v); }
Control& Control::setToolTip(std::string v) { RONDOR_SETTER(toolTip_, v); }
Control& Control::setForeColor(Colour c) { RONDOR_SETTER(fore_, c); }
Control& Control::setBackColor(Colour c) { RONDOR_SETTER(back_, c); }
Control& Control::setBackTransparent(bool v) { RONDOR_SETTER(backTransparent_, v); }
Control& Control::setBorderColor(Colour c) { RONDOR_SETTER(borderColour_, c); }
Control& Control::setBorderWidth(int w) { RONDOR_SETTER(borderWidth_, w); }
Control& Control::setBorderStyle(int s) { RONDOR_SETTER(borderStyle_, s); }
Control& Control::setFillColor(Colour c) { RONDOR_SETTER(fill_, c); }
Control& Control::setFillSolid(bool v) { RONDOR_SETTER(fillSolid_, v); }
Control& Control::setShape(ShapeKind s) { RONDOR_SETTER(shape_, s); }
Control& Control::setFocusMark(bool v) { RONDOR_SETTER(focusMark_, v); }
Control& Control::setFont(Font f) { RONDOR_SETTER(font_, f); }
Control& Control::setFontSize(double points) { RONDOR_SETTER(font_.size, points); }
Control& Control::setFontBold(bool b) { RONDOR_SETTER(font_.bold, b); }
Control& Control::setFontName(std::string n) { RONDOR_SETTER(font_.name, n); }
Control& Control::setAlignment(Alignment a) { RONDOR_SETTER(alignment_, a); }
Control& Control::setWordWrap(bool v) { RONDOR_SETTER(wordWrap_, v); }
Control& Control::setPicture(std::string key) { RONDOR_SETTER(picture_, key); }
Control& Control::setStretch(bool v) { RONDOR_SETTER(stretch_, v); }
Control& Control::setAddress(std::string a) { RONDOR_SETTER(address_, a); }

// Touches even when the end points are unchanged. It keeps rect_ as the end points' bounding box:
// (300, 50)-(100, 200) gives left 100, top 50, width 200, height 150.
Control& Control::setLine(double x1, double y1, double x2, double y2) {
    touch();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    rect_ = Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    touch();
    return *this;
}

#undef RONDOR_SETTER

Control& Control::setText(std::string v) {
    if (maxLength_ > 0 && kind_ == ControlKind::TextBox) {
        // Cut at a character boundary, counting characters, not bytes.
        std::size_t chars = 0, i = 0;
        while (i < v.size()) {
            unsigned char b = static_cast<unsigned char>(v[i]);
            // The lead byte gives the sequence length: below 0x80 is one byte, 110xxxxx two,
            // 1110xxxx three, 11110xxx four, and anything else one.
            std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
            // The check comes before the count, so i stops at the start of character maxLength+1.
            // With maxLength 2, "héllo" stops at byte 3 and is cut to "hé".
            if (chars == static_cast<std::size_t>(maxLength_)) break;
            ++chars;
            i += len;
        }
        if (i < v.size()) v.resize(i);
    }
    // The comparison comes after the cut, so a text that differs from the current one only past
    // the limit fires nothing.
    if (v == text_) return *this;
    touch();
    text_ = std::move(v);
    // The caret goes to the end of the new text, counted in characters, with nothing selected.
    selStart_ = characterCount(text_);
    selLength_ = 0;
    touch();
    if (onChange) onChange(index_);
    return *this;
}

// Clamps start to 0 through the text's character count, and length to what remains after it. On a
// 5-character text, select(3, 10) gives start 3 and length 2.
Control& Control::select(int start, int length) {
    const int total = characterCount(text_);
    selStart_ = std::clamp(start, 0, total);
    selLength_ = std::clamp(length, 0, total - selStart_);
    // Counted on every call, even one that leaves the selection unchanged.
    ++selectionCount_;
    touch();
    return *this;
}

Control& Control::selectAll() {
    return select(0, characterCount(text_));
}

Control& Control::setValue(int v) {
    // Only scroll bars clamp to the range: with 0..10, setValue(15) stores 10.
    if (kind_ == ControlKind::HScrollBar) v = std::clamp(v, min_, max_);
    if (v == value_) return *this;
    touch();
    value_ = v;
    // Choosing one option button clears the others of the same container.
    if (kind_ == ControlKind::OptionButton && v != 0) {
        // Siblings are option buttons with the same container pointer, which is null for controls
        // on the window itself. They are touched and zeroed directly, so their onChange handlers
        // do not fire.
        for (auto& other : window_.controls())
            if (other.get() != this && other->kind_ == ControlKind::OptionButton &&
                other->container_ == container_ && other->value_ != 0) {
                other->touch();
                other->value_ = 0;
            }
    }
    touch();
    if (onChange) onChange(index_);
    return *this;
}

// Stores the bounds only; the current value is not clamped and nothing is repainted.
Control& Control::setRange(int lo, int hi) {
    min_ = lo;
    max_ = hi;
    return *this;
}

Control& Control::addItem(std::string item) {
    if (sorted_) {
        // upper_bound places a new item after any equal ones, so duplicates keep their arrival
        // order. The ordering is std::string's byte-wise comparison.
        auto it = std::upper_bound(items_.begin(), items_.end(), item);
        items_.insert(it, std::move(item));
    } else {
        items_.push_back(std::move(item));
    }
    touch();
    return *this;
}

Control& Control::clearItems() {
    items_.clear();
    // Clearing the items also leaves no item selected.
    listIndex_ = -1;
    touch();
    return *this;
}

Control& Control::setListIndex(int i) {
    // Any index outside -1..size-1 becomes -1, so with three items setListIndex(5) deselects.
    if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
    if (i == listIndex_) return *this;
    touch();
    listIndex_ = i;
    std::string newText = i >= 0 ? items_[static_cast<std::size_t>(i)] : std::string();
    bool textChanged = newText != text_;
    text_ = std::move(newText);
    touch();
    // Click fires on every index change, but change fires only when the text differs. Picking one
    // of two equal items after the other gives a click alone.
    if (onClick) onClick(index_);
    if (textChanged && onChange) onChange(index_);
    return *this;
}

Control& Control::addImage(ImageListEntry e) {
    images_.push_back(std::move(e));
    return *this;
}

const ImageListEntry* Control::image(int i) const {
    // Indexes are 1-based: image(1) is the first entry, while image(0) or any index past the count
    // gives nullptr.
    if (i < 1 || i > static_cast<int>(images_.size())) return nullptr;
    return &images_[static_cast<std::size_t>(i - 1)];
}

const ImageListEntry* Control::imageByKey(const std::string& key) const {
    // The first entry with a matching key wins.
    for (auto& e : images_)
        if (e.key == key) return &e;
    return nullptr;
}

bool Control::shown() const {
    // Walks from the control up through its containers; any hidden one hides it.
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

void Control::bringToFront() {
    // One touch is enough because only the stacking order changes, not the area.
    touch();
    z_ = window_.nextZ();
}

void Control::sendToBack() {
    touch();
    int lowest = 0;
    // The search starts from 0, so the result is always below zero and below every control: z
    // values 0, 2 and -3 give -4.
    for (auto& c : window_.controls()) lowest = std::min(lowest, c->z_);
    z_ = lowest - 1;
}

} // namespace rondor
