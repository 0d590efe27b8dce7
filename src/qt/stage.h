#pragma once
// The stage: the one top-level window of the program. It shows the game's
// virtual screen (800 × 600 pixels, 12000 × 9000 twips) scaled uniformly to
// fill the window, letterboxed, and every shown window of the model inside it,
// each at its own place, in the model's stacking order.
//
// Why one stage and not one top-level window per game window: the game places
// its windows at fixed positions on the screen (an exit box at 4500, 3040, a
// page back at the left edge), and under Wayland a program cannot place its own
// top-level windows. Inside one stage every place is honoured, on any
// desktop, at any size, and the whole screen scales as one picture.

#include "platform/platform.h"
#include "qt/twips_mapping.h"

#include <QWidget>

#include <functional>
#include <map>

namespace rondor::qt {

class FrameTimes;
class WindowView;

class Stage : public QWidget {
  public:
    explicit Stage(Platform& platform, QWidget* parent = nullptr);
    ~Stage() override;

    Platform& platform() { return platform_; }
    // Screen twips to the stage's logical pixels.
    const TwipsMapping& mapping() const { return mapping_; }

    // Brings the views and widgets up to date with the model and asks Qt to
    // repaint only the areas the model marked as changed (the whole of a window
    // that was shown, hidden, moved or restacked). Called after every input and
    // every timer pump; costs nothing when nothing changed. True when it asked
    // Qt for a repaint.
    bool refresh();

    // Called before each input is given to the game (the app catches the game's
    // clock up to real time there, so timers and input stay in time order).
    std::function<void()> beforeInput;
    // Called, once and from the event loop, when the program has ended or has
    // no window loaded any more.
    std::function<void()> onProgramEnd;
    // Asked when the player closes the stage's window: true lets the program
    // end now, false keeps it (the game asks its exit question instead).
    // Unset, closing ends the program.
    std::function<bool()> onCloseRequest;
    // While set (a recorded run plays itself), the person's mouse, keyboard and
    // fields reach nothing, and closing the window ends the program at once.
    bool ignoresPlayerInput = false;
    // Ends the game and closes the stage without asking (termination signals).
    void endProgram();
    // Told when each repaint of the stage is over (RONDOR_FRAME_TIMES); unset,
    // nothing is timed.
    FrameTimes* frameTimes = nullptr;

    // ---- for tests and screenshots ----
    WindowView* viewOf(const Window& w) const;
    QWidget* widgetOf(const Control& c) const;
    // Where a control is on the stage, in logical pixels.
    QRect controlRect(const Control& c) const;

    // ---- input from the views and widgets ----
    void pointerDown(WindowView& v, QPointF local, int button, int shift);
    void pointerMove(WindowView& v, QPointF local, int buttons, int shift);
    void pointerUp(WindowView& v, QPointF local, int button, int shift);
    void pointerDoubleClick(WindowView& v, QPointF local, int button, int shift);
    void closeBox(WindowView& v);
    void keyPress(WindowView& v, Key key, int shift);
    void click(Control& c);
    void typeText(Control& c, const QString& text);
    void pickItem(Control& c, int index);
    // The person moved the keyboard focus to a control's widget; false when the
    // game refused (a field that did not validate keeps the focus).
    bool focusControl(Control& c);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // A key with no window view holding the keyboard goes to the top window.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    template <class F> void input(WindowView* v, F&& deliver);
    void windowsChanged();
    void rebuildViews();
    void queueRefresh();
    void relayout();

    Platform& platform_;
    TwipsMapping mapping_;
    std::map<const Window*, WindowView*> views_;
    bool viewsStale_ = true;
    bool refreshQueued_ = false;
    bool hadWindows_ = false;
    bool endAnnounced_ = false;
};

} // namespace rondor::qt
