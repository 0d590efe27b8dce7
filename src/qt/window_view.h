#pragma once
// One shown window of the model on the stage: a child widget placed at the
// window's place on the virtual screen, painting the window from the model and
// turning the pointer into the platform's input in window twips.

#include "platform/window.h"
#include "qt/twips_mapping.h"

#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace rondor::qt {

class Stage;
class ControlWidgets;

class WindowView : public QWidget {
  public:
    WindowView(Stage& stage, Window& window);
    ~WindowView() override;

    // Null once the window has been unloaded; the view then only waits to be deleted.
    Window* window() const { return window_; }
    void detach();

    // Window twips (outer, frame included) to this widget's logical pixels.
    TwipsMapping outerMapping() const;
    // Window-client twips (where controls are placed) to this widget's logical pixels.
    TwipsMapping clientMapping() const;
    // Moves and sizes the view to its window's place on the stage; true when it changed.
    bool place();

    ControlWidgets& widgets() { return *widgets_; }
    std::uint64_t syncedRevision = ~std::uint64_t(0);
    bool syncedEnabled = true;

    // What the paints since the last forgetPainted() covered, for the repaint checks.
    const QRegion& paintedRegion() const { return painted_; }
    void forgetPainted() { painted_ = QRegion(); }
    int paintCount() const { return paints_; }

    // A pointer position of this view in window-client twips.
    QPointF clientTwips(QPointF local) const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

  private:
    bool inCloseBox(QPointF local) const;
    bool inClient(QPointF local) const;
    void updateCursor(QPointF local);

    Stage& stage_;
    Window* window_;
    std::unique_ptr<ControlWidgets> widgets_;
    QRegion painted_;
    int paints_ = 0;
    bool closePressed_ = false;
    int cursorShape_ = -1;
};

// Game mouse buttons (1 left, 2 right, 4 middle) and shift state (1 shift, 2 ctrl, 4 alt).
int gameButtons(Qt::MouseButtons b);
int gameShift(Qt::KeyboardModifiers m);
// The game's key for a key event's Qt key (Key::None for a key the game has no
// use for). The French keyboard's top row counts as its digits unshifted too:
// & é " ' ( - è _ are 1 to 8.
Key gameKey(int qtKey);
// Whether a key pressed now belongs to the widget that has the keyboard (a
// text box keeps its typing), not to the game's windows.
bool keyBelongsToWidget();

} // namespace rondor::qt
