/*
 * Shows one model window on the stage as a child widget and carries the mouse, keys and tooltips
 * to it. outerMapping maps the whole window onto this widget's pixels, and clientMapping maps its
 * client area, where pointer positions become twips. Input goes through the Stage, which catches
 * up the clock, delivers and refreshes; the free helpers turn Qt buttons, modifiers and keys into
 * the game's codes. After detach, each handler does nothing.
 */
#include "qt/window_view.h"

#include "qt/control_painter.h"
#include "qt/control_widgets.h"
#include "qt/picture_source.h"
#include "qt/stage.h"
#include "qt/window_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <array>

namespace rondor::qt {

// Bit 1 is left, 2 right and 4 middle; other buttons are dropped, so a back button alone gives 0.
int gameButtons(Qt::MouseButtons b) {
    int out = 0;
    if (b & Qt::LeftButton) out |= 1;
    if (b & Qt::RightButton) out |= 2;
    if (b & Qt::MiddleButton) out |= 4;
    return out;
}

int gameShift(Qt::KeyboardModifiers m) {
    int out = 0;
    if (m & Qt::ShiftModifier) out |= 1;
    if (m & Qt::ControlModifier) out |= 2;
    if (m & Qt::AltModifier) out |= 4;
    return out;
}

Key gameKey(int qtKey) {
    // Digits and letters are consecutive in Qt's key codes, so Key_7 gives digitKey(7) and Key_C
    // gives letterKey('C').
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return digitKey(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return letterKey(static_cast<char>('A' + (qtKey - Qt::Key_A)));
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Return;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Tab:
        return Key::Tab;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Backspace:
        return Key::Backspace;
    // The digits' row of a French keyboard, unshifted.
    case Qt::Key_Ampersand:
        return digitKey(1);
    case Qt::Key_Eacute:
        return digitKey(2);
    case Qt::Key_QuoteDbl:
        return digitKey(3);
    case Qt::Key_Apostrophe:
        return digitKey(4);
    case Qt::Key_ParenLeft:
        return digitKey(5);
    case Qt::Key_Minus:
        return digitKey(6);
    case Qt::Key_Egrave:
        return digitKey(7);
    case Qt::Key_Underscore:
        return digitKey(8);
    default:
        return Key::None;
    }
}

bool keyBelongsToWidget() {
    const QWidget* focus = QApplication::focusWidget();
    // A text box or a list with a text of its own keeps every key; a button or
    // a check box lets the keys it has no use for go on to its window.
    return focus && (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QComboBox*>(focus));
}

namespace {

// The game's mouse pointers by number (99 is the control's own picture).
constexpr std::array<Qt::CursorShape, 16> pointerShapes{
    Qt::ArrowCursor,     // 0 default
    Qt::ArrowCursor,     // 1 arrow
    Qt::CrossCursor,     // 2 cross
    Qt::IBeamCursor,     // 3 I-beam
    Qt::ArrowCursor,     // 4 icon
    Qt::SizeAllCursor,   // 5 size
    Qt::SizeBDiagCursor, // 6 size NE SW
    Qt::SizeVerCursor,   // 7 size N S
    Qt::SizeFDiagCursor, // 8 size NW SE
    Qt::SizeHorCursor,   // 9 size W E
    Qt::UpArrowCursor,   // 10 up arrow
    Qt::WaitCursor,      // 11 hourglass
    Qt::ForbiddenCursor, // 12 no drop
    Qt::BusyCursor,      // 13 arrow and hourglass
    Qt::WhatsThisCursor, // 14 arrow and question mark
    Qt::SizeAllCursor,   // 15 size all
};

} // namespace

// A child of the stage, hidden until the stage's rebuild places and shows it; it takes the
// keyboard focus only by a click.
WindowView::WindowView(Stage& stage, Window& window)
    : QWidget(&stage), stage_(stage), window_(&window),
      widgets_(std::make_unique<ControlWidgets>(stage, *this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

WindowView::~WindowView() = default;

// Called before the window object dies; from then on each method below only paints black or
// returns.
void WindowView::detach() {
    window_ = nullptr;
}

TwipsMapping WindowView::outerMapping() const {
    TwipsMapping m = stage_.mapping();
    m.dpr = devicePixelRatioF();
    if (!window_) return m;
    const Rect r = window_->screenRect();
    // Twip (0, 0) of the window sits at its screen place, shifted by this widget's position, so
    // the results are in local pixels; the stage's scale is kept, but the dpr is this widget's
    // own.
    return m.sub(r.left, r.top, QPointF(pos()));
}

TwipsMapping WindowView::clientMapping() const {
    TwipsMapping m = outerMapping();
    if (!window_) return m;
    const FrameMetrics f = frameMetrics(window_->borderStyle());
    // Client twips start below the edge and the caption; a borderless window has both at zero, so
    // the two mappings match.
    return m.sub(f.edge, f.edge + f.caption);
}

bool WindowView::place() {
    if (!window_) return false;
    const QRect g = stage_.mapping().wholeRect(window_->screenRect());
    // Unchanged geometry returns false, which tells the stage's refresh that the window did not
    // move.
    if (g == geometry()) return false;
    setGeometry(g);
    return true;
}

QPointF WindowView::clientTwips(QPointF local) const {
    return clientMapping().twips(local);
}

bool WindowView::inCloseBox(QPointF local) const {
    if (!window_) return false;
    const Rect box = closeBoxRect(*window_);
    if (box.width <= 0) return false;
    const QPointF t = outerMapping().twips(local);
    return box.contains(t.x(), t.y());
}

bool WindowView::inClient(QPointF local) const {
    if (!window_) return false;
    const Rect c = clientRect(*window_);
    const Rect s = window_->screenRect();
    const QPointF t = outerMapping().twips(local);
    // clientRect is in screen twips; taking off the window's screen corner puts it in the window
    // twips that outerMapping gives.
    return Rect{c.left - s.left, c.top - s.top, c.width, c.height}.contains(t.x(), t.y());
}

void WindowView::paintEvent(QPaintEvent* e) {
    painted_ += e->region();
    ++paints_;
    QPainter p(this);
    if (!window_) {
        p.fillRect(e->rect(), Qt::black);
        return;
    }
    const auto shown = stage_.platform().shownWindows();
    const bool active = !shown.empty() && shown.back() == window_;
    paintWindow(p, *window_, outerMapping(), QRectF(e->rect()), active);
}

void WindowView::mousePressEvent(QMouseEvent* e) {
    if (!window_) return;
    if (!inClient(e->position())) {
        // A press outside the client area never reaches the game; a left press on the close box is
        // only remembered until the release.
        closePressed_ = e->button() == Qt::LeftButton && inCloseBox(e->position());
        return;
    }
    stage_.pointerDown(*this, e->position(), gameButtons(e->button()), gameShift(e->modifiers()));
}

void WindowView::mouseMoveEvent(QMouseEvent* e) {
    // While a close-box press is held, moves are swallowed, so the game sees no drag that began on
    // the frame.
    if (!window_ || closePressed_) return;
    updateCursor(e->position());
    stage_.pointerMove(*this, e->position(), gameButtons(e->buttons()), gameShift(e->modifiers()));
}

void WindowView::mouseReleaseEvent(QMouseEvent* e) {
    if (!window_) return;
    if (closePressed_) {
        closePressed_ = false;
        // The close box acts only if the release is still over it, so dragging off it cancels.
        if (inCloseBox(e->position())) stage_.closeBox(*this);
        return;
    }
    stage_.pointerUp(*this, e->position(), gameButtons(e->button()), gameShift(e->modifiers()));
}

void WindowView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!window_ || !inClient(e->position())) return;
    // Qt sends press, release, double-click, release: the first pair made the
    // click, this is the double-click, and the last release ends it.
    stage_.pointerDoubleClick(*this, e->position(), gameButtons(e->button()), gameShift(e->modifiers()));
}

void WindowView::keyPressEvent(QKeyEvent* e) {
    const Key key = gameKey(e->key());
    // An ignored key goes on to the parent stage, whose keyPressEvent gives it to the top window.
    if (!window_ || key == Key::None || keyBelongsToWidget()) {
        e->ignore();
        return;
    }
    stage_.keyPress(*this, key, gameShift(e->modifiers()));
}

void WindowView::updateCursor(QPointF local) {
    const QPointF t = clientTwips(local);
    Control* c = window_->hitTest(t.x(), t.y());
    const int pointer = c ? c->mousePointer() : 0;
    // Pointer 99 with an icon uses the control's picture at 32 × 32, hot spot at the top left; -2
    // marks this so the next standard shape is always set again.
    if (pointer == 99 && c && !c->mouseIcon().empty()) {
        const QPixmap pm = picturePixmap(c->mouseIcon(), QSize(32, 32), devicePixelRatioF());
        setCursor(QCursor(pm, 0, 0));
        cursorShape_ = -2;
        return;
    }
    // Numbers outside 0 to 15, and 99 without an icon, fall back to the default arrow; an
    // unchanged shape is not set again.
    const int shape = pointer >= 0 && pointer < int(pointerShapes.size()) ? pointer : 0;
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    setCursor(pointerShapes[std::size_t(shape)]);
}

bool WindowView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && window_) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QPointF t = clientTwips(help->pos());
        Control* c = window_->hitTest(t.x(), t.y());
        if (c && !c->toolTip().empty()) {
            // Escaped and wrapped so that the tooltip shows the game's text as it
            // is, never as markup.
            const QString text = QString::fromStdString(c->toolTip()).toHtmlEscaped();
            QToolTip::showText(help->globalPos(),
                               QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text), this);
        } else {
            QToolTip::hideText();
            // With no text under the pointer, any tooltip shown is hidden, and the event still
            // counts as handled.
            e->ignore();
        }
        return true;
    }
    return QWidget::event(e);
}

} // namespace rondor::qt
