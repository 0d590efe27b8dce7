#pragma once
// The controls a person types into or picks from are real Qt widgets, so that
// input methods, dead keys, the clipboard and keyboard navigation all work:
// text box, combo box, list box, check box, option button, push button. They
// sit over the painted window at the control's place and follow the model
// both ways: the model's changes are copied into the widget without echoing
// back, and what the person does goes to the platform as input, so the game's
// handlers run exactly as the console would run them.

#include "platform/control.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

class QLineEdit;

namespace rondor::qt {

class Stage;
class WindowView;

class ControlWidgets : public QObject {
  public:
    ControlWidgets(Stage& stage, WindowView& view);
    ~ControlWidgets() override;

    // Creates missing widgets and copies the model into every widget.
    void sync();
    QWidget* widgetFor(const Control& c) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    struct Entry {
        Control* control = nullptr;
        QPointer<QWidget> widget;
    };
    QWidget* create(Control& c);
    void syncOne(Control& c, QWidget* w);
    void syncFocus();
    void syncSelection(const Control& c, QLineEdit* edit);
    Control* controlOf(QObject* watched) const;
    bool alive() const;

    Stage& stage_;
    WindowView& view_;
    std::map<const Control*, Entry> entries_;
    std::map<const QObject*, Control*> byWidget_;
    const Control* lastModelFocus_ = nullptr;
};

} // namespace rondor::qt
