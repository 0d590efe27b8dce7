#include "qt/stage.h"

#include "qt/art/picture_library.h"
#include "qt/control_widgets.h"
#include "qt/frame_times.h"
#include "qt/window_frame.h"
#include "qt/window_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace rondor::qt {

Stage::Stage(Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setWindowTitle(QStringLiteral("Rondor"));
    resize(800, 600);
    platform_.onWindowsChanged = [this] { windowsChanged(); };
    relayout();
    viewsStale_ = true;
    queueRefresh();
}

Stage::~Stage() {
    platform_.onWindowsChanged = nullptr;
    for (auto& [w, v] : views_)
        v->detach();
}

void Stage::windowsChanged() {
    // Called from inside the game's handlers: views of windows that are gone
    // let go of them at once (their objects die when the handler returns),
    // everything else waits for the refresh after the handler.
    const auto loaded = platform_.loadedWindows();
    if (!loaded.empty()) hadWindows_ = true;
    for (auto it = views_.begin(); it != views_.end();) {
        if (std::find(loaded.begin(), loaded.end(), it->first) == loaded.end()) {
            WindowView* v = it->second;
            v->detach();
            v->hide();
            v->deleteLater();
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    viewsStale_ = true;
    queueRefresh();
}

void Stage::queueRefresh() {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (refreshQueued_) refresh();
    });
}

void Stage::rebuildViews() {
    viewsStale_ = false;
    const auto shown = platform_.shownWindows();
    for (Window* w : platform_.loadedWindows()) {
        if (!views_.count(w)) {
            auto* v = new WindowView(*this, *w);
            views_[w] = v;
        }
    }
    for (auto& [w, v] : views_) {
        const bool visible = std::find(shown.begin(), shown.end(), w) != shown.end();
        if (visible) {
            v->place();
            v->syncedRevision = ~std::uint64_t(0);
        }
        v->setVisible(visible);
        v->update();
    }
    // Stacking: bottom first, so each raise puts the next one above.
    for (Window* w : shown)
        views_[w]->raise();
    update();
}

bool Stage::refresh() {
    refreshQueued_ = false;
    bool repaint = viewsStale_;
    if (viewsStale_) rebuildViews();
    for (Window* w : platform_.loadedWindows()) {
        Window::Dirty dirty = w->takeDirty();
        auto it = views_.find(w);
        if (it == views_.end() || !w->visible()) continue;
        WindowView* v = it->second;
        const bool moved = v->place();
        if (dirty.all || moved) {
            v->update();
            repaint = true;
        } else {
            repaint = repaint || !dirty.rects.empty();
            const TwipsMapping m = v->clientMapping();
            for (const Rect& r : dirty.rects)
                v->update(m.rect(r).toAlignedRect().adjusted(-2, -2, 2, 2));
        }
        // A window's enabled flag is not a visible change of the model, but its
        // widgets must follow it.
        if (moved || v->syncedRevision != w->revision() || v->syncedEnabled != w->enabled()) {
            v->syncedRevision = w->revision();
            v->syncedEnabled = w->enabled();
            v->widgets().sync();
        }
    }
    if (!endAnnounced_ && hadWindows_ && (platform_.ended() || platform_.loadedWindows().empty())) {
        endAnnounced_ = true;
        if (onProgramEnd) QTimer::singleShot(0, this, [this] { onProgramEnd(); });
    }
    return repaint;
}

void Stage::relayout() {
    const Screen& s = platform_.screen();
    mapping_ = TwipsMapping::fit(QSizeF(size()), s.widthTwips(), s.heightTwips(), devicePixelRatioF());
    // Pictures drawn for another scale will not be asked for again.
    PictureLibrary::shared().setScale(mapping_.scale);
    // The game's screen as the stage shows it, letterbox left out.
    const qreal pixelsPerTwip = mapping_.scale * mapping_.dpr;
    PictureLibrary::shared().setCacheLimitBytes(PictureLibrary::cacheBytesForStage(
        qint64(s.widthTwips() * pixelsPerTwip) * qint64(s.heightTwips() * pixelsPerTwip)));
    for (auto& [w, v] : views_) {
        if (!v->window()) continue;
        v->place();
        v->syncedRevision = ~std::uint64_t(0);
        v->update();
    }
}

void Stage::resizeEvent(QResizeEvent*) {
    relayout();
    refresh();
}

bool Stage::event(QEvent* e) {
    // The stage is the top-level window: its update request paints every view
    // that changed and hands the frame to the window system.
    const bool frame = frameTimes && e->type() == QEvent::UpdateRequest;
    const bool handled = QWidget::event(e);
    if (frame) frameTimes->framePainted();
    return handled;
}

void Stage::paintEvent(QPaintEvent* e) {
    // The letterbox and the empty desktop behind the windows.
    QPainter p(this);
    p.fillRect(e->rect(), Qt::black);
}

void Stage::closeEvent(QCloseEvent* e) {
    // Closing the program's window from the desktop asks the game's own exit
    // question where it can be asked; otherwise the program ends.
    if (!platform_.ended() && onCloseRequest && !ignoresPlayerInput) {
        if (beforeInput) beforeInput();
        const bool endNow = platform_.programClose(onCloseRequest);
        if (!endNow && !platform_.ended()) {
            e->ignore();
            refresh();
            return;
        }
    }
    if (!platform_.ended()) platform_.end();
    e->accept();
    refresh();
}

void Stage::endProgram() {
    if (!platform_.ended()) platform_.end();
    refresh();
    close();
}

WindowView* Stage::viewOf(const Window& w) const {
    auto it = views_.find(&w);
    return it == views_.end() ? nullptr : it->second;
}

QWidget* Stage::widgetOf(const Control& c) const {
    WindowView* v = viewOf(c.window());
    return v ? v->widgets().widgetFor(c) : nullptr;
}

QRect Stage::controlRect(const Control& c) const {
    WindowView* v = viewOf(c.window());
    if (!v) return {};
    return v->clientMapping().wholeRect(c.absoluteRect()).translated(v->pos());
}

// Every input goes the same way: the game's clock is caught up first, the
// input is given only if its window is still there, and the stage refreshes.
template <class F> void Stage::input(WindowView* v, F&& deliver) {
    if (ignoresPlayerInput) return;
    if (beforeInput) beforeInput();
    if (!v || !v->window()) return; // the window went away meanwhile
    deliver();
    refresh();
}

void Stage::pointerDown(WindowView& v, QPointF local, int button, int shift) {
    input(&v, [&] {
        QPointF t = v.clientTwips(local);
        platform_.pointerDown(*v.window(), t.x(), t.y(), button, shift);
    });
}

void Stage::pointerMove(WindowView& v, QPointF local, int buttons, int shift) {
    input(&v, [&] {
        QPointF t = v.clientTwips(local);
        platform_.pointerMove(*v.window(), t.x(), t.y(), buttons, shift);
    });
}

void Stage::pointerUp(WindowView& v, QPointF local, int button, int shift) {
    input(&v, [&] {
        QPointF t = v.clientTwips(local);
        platform_.pointerUp(*v.window(), t.x(), t.y(), button, shift);
    });
}

void Stage::pointerDoubleClick(WindowView& v, QPointF local, int button, int shift) {
    input(&v, [&] {
        QPointF t = v.clientTwips(local);
        platform_.pointerDoubleClick(*v.window(), t.x(), t.y(), button, shift);
    });
}

void Stage::closeBox(WindowView& v) {
    input(&v, [&] { platform_.closeBox(*v.window()); });
}

void Stage::keyPress(WindowView& v, Key key, int shift) {
    input(&v, [&] { platform_.keyPress(*v.window(), key, shift); });
}

void Stage::keyPressEvent(QKeyEvent* e) {
    const Key key = gameKey(e->key());
    const auto shown = platform_.shownWindows();
    WindowView* top = shown.empty() ? nullptr : viewOf(*shown.back());
    if (key == Key::None || !top || keyBelongsToWidget()) {
        e->ignore();
        return;
    }
    keyPress(*top, key, gameShift(e->modifiers()));
}

void Stage::click(Control& c) {
    WindowView* v = viewOf(c.window());
    input(v, [&] { platform_.click(c); });
}

void Stage::typeText(Control& c, const QString& text) {
    WindowView* v = viewOf(c.window());
    // Input methods may hand over decomposed accents; the game compares
    // names as composed text.
    input(v, [&] { platform_.typeText(c, text.normalized(QString::NormalizationForm_C).toStdString()); });
}

void Stage::pickItem(Control& c, int index) {
    WindowView* v = viewOf(c.window());
    input(v, [&] { platform_.pickItem(c, index); });
}

bool Stage::focusControl(Control& c) {
    Window& w = c.window();
    if (w.focused() == &c) return true;
    bool accepted = false;
    WindowView* v = viewOf(w);
    input(v, [&] { accepted = platform_.focus(c); });
    return accepted;
}

} // namespace rondor::qt
