/*
 * Plays the autoplay bot's gestures on the stage as if by hand. Each gesture first asks pointOn
 * for a stage point where the window's hit test returns the control itself. Clicks then go as
 * synthetic Qt mouse events to the widget under that point, while typing and picking call the
 * stage's own entry points; delivered and covered count the outcomes.
 */
#include "qt/stage_gestures.h"

#include "qt/stage.h"
#include "qt/window_view.h"

#include <QApplication>
#include <QMouseEvent>

#include <vector>

namespace rondor::qt {

bool StageGestures::click(Control& control, int button) {
    QPoint at;
    if (!pointOn(control, at)) return false;
    const int b = button == 2 ? Qt::RightButton : Qt::LeftButton;
    // The press carries the button in both sets; the release holds none, as a real mouse reports.
    send(QEvent::MouseButtonPress, at, b, b);
    send(QEvent::MouseButtonRelease, at, b, Qt::NoButton);
    ++delivered;
    return true;
}

bool StageGestures::doubleClick(Control& control) {
    QPoint at;
    if (!pointOn(control, at)) return false;
    // What Qt sends for a double click: press, release, double click, release.
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ++delivered;
    return true;
}

bool StageGestures::type(Control& control, const std::string& text) {
    QPoint at;
    // The point is unused here: pointOn only checks that the control is on top and brings the
    // stage up to date.
    if (!pointOn(control, at)) return false;
    stage_.typeText(control, QString::fromStdString(text));
    ++delivered;
    return true;
}

bool StageGestures::pick(Control& control, int index) {
    QPoint at;
    if (!pointOn(control, at)) return false;
    stage_.pickItem(control, index);
    ++delivered;
    return true;
}

// The centre of the control's painted place, or else the first point of a
// grid over it, where the window's hit test finds the control itself.
bool StageGestures::pointOn(const Control& control, QPoint& at) {
    // Refresh and run pending events first, so the views are placed and their geometry is current
    // before the control's rectangle is read.
    stage_.refresh();
    QCoreApplication::processEvents();
    const QRect r = stage_.controlRect(control);
    WindowView* view = stage_.viewOf(control.window());
    if (r.isEmpty() || !view) return false;
    std::vector<QPoint> candidates{r.center()};
    // After the centre, 25 grid points at sixths of the sides; a 60 × 30 rectangle at (0, 0) gives
    // x 10 to 50 and y 5 to 25.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            candidates.emplace_back(r.left() + r.width() * i / 6, r.top() + r.height() * j / 6);
    for (const QPoint& p : candidates) {
        const QPointF t = view->clientTwips(QPointF(p - view->pos()));
        if (control.window().hitTest(t.x(), t.y()) == &control) {
            at = p;
            return true;
        }
    }
    // Counted only when the control is on the stage but every candidate hits something else.
    ++covered;
    return false;
}

void StageGestures::send(int type, QPoint at, int button, int buttons) {
    QWidget* target = stage_.childAt(at);
    if (!target) target = &stage_;
    const QPointF local = target->mapFrom(&stage_, QPointF(at));
    const QPointF global = stage_.mapToGlobal(QPointF(at));
    QMouseEvent e(static_cast<QEvent::Type>(type), local, global, static_cast<Qt::MouseButton>(button),
                  Qt::MouseButtons(buttons), Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

} // namespace rondor::qt
