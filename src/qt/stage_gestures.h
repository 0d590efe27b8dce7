#pragma once
// The autoplay bot's gestures as a person's mouse on the real window: each is
// a press and a release (or Qt's four events of a double click) sent to the
// stage at a point where the control is painted on top, so that it reaches the
// game only through the skin (the widget under the point, pixels to twips, the
// window's hit test, the platform's pointer input).

#include "console/autoplay.h"

#include <QPoint>

namespace rondor::qt {

class Stage;

class StageGestures final : public Gestures {
  public:
    explicit StageGestures(Stage& stage) : stage_(stage) {}

    bool click(Control& control, int button = 1) override;
    bool doubleClick(Control& control) override;
    // Text and list choices go through the skin's own widgets' entry points.
    bool type(Control& control, const std::string& text) override;
    bool pick(Control& control, int index) override;

    int delivered = 0; // gestures sent
    int covered = 0;   // gestures given up: no point of the control was on top

  private:
    bool pointOn(const Control& control, QPoint& at);
    void send(int type, QPoint at, int button, int buttons);

    Stage& stage_;
};

} // namespace rondor::qt
