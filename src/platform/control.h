#pragma once
#include "platform/colour.h"

#include <functional>
#include <string>
#include <vector>

namespace rondor {

class Window;

enum class ControlKind {
    Picture,      // Img…: a stretchable picture, no frame of its own
    Label,        // Lbl…
    Shape,        // Shp…/Shape…: rectangle, rounded rectangle, circle, oval
    Line,
    PictureBox,   // Pix…/PicBx…: a picture with a border that can hold controls
    Frame,        // a container with a caption
    Button,       // Cmd…
    CheckBox,     // Chk…/Chck…
    OptionButton,
    TextBox,      // Txt…
    ComboBox,
    ListBox,
    HScrollBar,   // used as a value holder
    ImageList,    // a keyed picture list, never drawn
    HtmlView,     // shows a local page by its address
};

const char* controlKindName(ControlKind kind);

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// Mouse arguments as the game's handlers receive them: button 1 left, 2 right,
// 4 middle; shift state 1 shift, 2 ctrl, 4 alt; x and y in twips inside the control.
struct MouseArgs {
    int button = 1;
    int shift = 0;
    double x = 0;
    double y = 0;
};

// An entry of a keyed picture list: the text key, the tag and the picture key.
struct ImageListEntry {
    std::string key;
    std::string tag;
    std::string picture;
};

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    bool contains(double x, double y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
    bool operator==(const Rect&) const = default;
};

// One control of a window. Properties change through setters so that the window
// knows what to repaint; every setter on an unloaded window's control is still
// safe (the window simply is not shown).
class Control {
public:
    Control(Window& window, ControlKind kind, std::string name, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window& window() const { return window_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; } // -1 for a control outside an array
    std::string fullName() const;        // "ImgPCards(3)" or "LblClock"

    // Container (a frame or picture box); positions are relative to it.
    Control* container() const { return container_; }
    void setContainer(Control* c);

    // Position and size in twips, relative to the container (or the window).
    double left() const { return rect_.left; }
    double top() const { return rect_.top; }
    double width() const { return rect_.width; }
    double height() const { return rect_.height; }
    const Rect& rect() const { return rect_; }
    Control& setLeft(double v);
    Control& setTop(double v);
    Control& setWidth(double v);
    Control& setHeight(double v);
    Control& move(double left, double top);
    Control& move(double left, double top, double width, double height);
    // Rectangle in window twips, through the containers.
    Rect absoluteRect() const;

    bool visible() const { return visible_; }
    Control& setVisible(bool v);
    // Visible and every container visible.
    bool shown() const;
    bool enabled() const { return enabled_; }
    Control& setEnabled(bool v);
    // Enabled and every container enabled.
    bool effectivelyEnabled() const;

    // Stacking among the controls of the window: higher draws on top.
    int zOrder() const { return z_; }
    void bringToFront();
    void sendToBack();

    const std::string& caption() const { return caption_; }
    Control& setCaption(std::string v);
    const std::string& text() const { return text_; }
    // Replaces the text; fires the change handler when the text differs.
    Control& setText(std::string v);
    const std::string& toolTip() const { return toolTip_; }
    Control& setToolTip(std::string v);
    const std::string& tag() const { return tag_; }
    Control& setTag(std::string v) { tag_ = std::move(v); return *this; }

    Colour foreColor() const { return fore_; }
    Control& setForeColor(Colour c);
    Colour backColor() const { return back_; }
    Control& setBackColor(Colour c);
    bool backTransparent() const { return backTransparent_; }
    Control& setBackTransparent(bool v);
    Colour borderColor() const { return borderColour_; }
    Control& setBorderColor(Colour c);
    int borderWidth() const { return borderWidth_; }
    Control& setBorderWidth(int w);
    int borderStyle() const { return borderStyle_; } // 0 none, 1 solid/single
    Control& setBorderStyle(int s);
    Colour fillColor() const { return fill_; }
    Control& setFillColor(Colour c);
    bool fillSolid() const { return fillSolid_; }
    Control& setFillSolid(bool v);
    ShapeKind shape() const { return shape_; }
    Control& setShape(ShapeKind s);

    const Font& font() const { return font_; }
    Control& setFont(Font f);
    Control& setFontSize(double points);
    Control& setFontBold(bool b);
    Control& setFontName(std::string n);
    Alignment alignment() const { return alignment_; }
    Control& setAlignment(Alignment a);
    bool wordWrap() const { return wordWrap_; }
    Control& setWordWrap(bool v);

    // The picture key ("card/fr/17", "back/3"); empty for none. Two pictures are
    // the same picture when their keys are equal.
    const std::string& picture() const { return picture_; }
    Control& setPicture(std::string key);
    bool stretch() const { return stretch_; }
    Control& setStretch(bool v);

    // The keyboard's mark: a ring the skin draws round the control, above
    // everything, while the control is shown.
    bool focusMark() const { return focusMark_; }
    Control& setFocusMark(bool v);

    int mousePointer() const { return mousePointer_; }
    Control& setMousePointer(int p) { mousePointer_ = p; return *this; }
    // A custom cursor picture key, used with mouse pointer 99.
    const std::string& mouseIcon() const { return mouseIcon_; }
    Control& setMouseIcon(std::string key) { mouseIcon_ = std::move(key); return *this; }

    // Check box 0/1/2, option button 0/1, scroll bar position; fires change.
    int value() const { return value_; }
    Control& setValue(int v);
    int min() const { return min_; }
    int max() const { return max_; }
    Control& setRange(int lo, int hi);
    int maxLength() const { return maxLength_; }
    Control& setMaxLength(int n) { maxLength_ = n; return *this; }
    // The selected part of a text box's text, in characters: where it starts
    // and how many it holds. A new text leaves nothing selected and the caret
    // at its end; what a person types replaces the selection. The count of
    // the selections the game made lets the skin hand each one to the real
    // text box once (the person's own caret is not the game's).
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    Control& select(int start, int length);
    Control& selectAll();
    unsigned selectionCount() const { return selectionCount_; }

    // Combo and list boxes.
    const std::vector<std::string>& items() const { return items_; }
    Control& addItem(std::string item);
    Control& clearItems();
    int listIndex() const { return listIndex_; }
    // Selects an item (-1 for none); the text follows; fires click and change.
    Control& setListIndex(int i);
    bool sorted() const { return sorted_; }
    Control& setSorted(bool v) { sorted_ = v; return *this; }

    // Lines: end points in window twips (x1, y1) - (x2, y2).
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    Control& setLine(double x1, double y1, double x2, double y2);

    // Keyed picture list.
    const std::vector<ImageListEntry>& images() const { return images_; }
    Control& addImage(ImageListEntry e);
    // 1-based as the game numbers list entries; nullptr when out of range.
    const ImageListEntry* image(int i) const;
    const ImageListEntry* imageByKey(const std::string& key) const;

    // Page view: the address of the page shown.
    const std::string& address() const { return address_; }
    Control& setAddress(std::string a);

    // Handlers. One handler serves a control array and receives the index.
    std::function<void(int index)> onClick;
    std::function<void(int index)> onDblClick;
    std::function<void(int index, const MouseArgs&)> onMouseDown;
    std::function<void(int index, const MouseArgs&)> onMouseMove;
    std::function<void(int index, const MouseArgs&)> onMouseUp;
    std::function<void(int index)> onChange;
    std::function<void(int index)> onGotFocus;
    std::function<void(int index)> onLostFocus;
    // Called before the focus leaves the control; set cancel to keep it.
    std::function<void(int index, bool& cancel)> onValidate;

    bool isContainer() const { return kind_ == ControlKind::Frame || kind_ == ControlKind::PictureBox; }
    // Windowed controls are drawn above the light ones (labels, pictures, shapes, lines).
    bool isWindowed() const;

private:
    void touch(); // marks the control's area for repaint

    Window& window_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    int z_ = 0;
    std::string caption_, text_, toolTip_, tag_;
    Colour fore_ = colours::black;
    Colour back_ = colours::buttonFace;
    bool backTransparent_ = false;
    Colour borderColour_ = colours::black;
    int borderWidth_ = 1;
    int borderStyle_ = 0;
    Colour fill_ = colours::black;
    bool fillSolid_ = false;
    ShapeKind shape_ = ShapeKind::Rectangle;
    Font font_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    std::string picture_;
    bool stretch_ = true;
    bool focusMark_ = false;
    int mousePointer_ = 0;
    std::string mouseIcon_;
    int value_ = 0, min_ = 0, max_ = 32767, maxLength_ = 0;
    int selStart_ = 0, selLength_ = 0;
    unsigned selectionCount_ = 0;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    bool sorted_ = false;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    std::vector<ImageListEntry> images_;
    std::string address_;

    friend class Window;
};

} // namespace rondor
