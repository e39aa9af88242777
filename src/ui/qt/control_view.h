#pragma once

#include <QObject>

#include "platform/desktop.h"
#include "platform/form.h"
#include "ui/qt/widget_sync.h"

class QWidget;
class QMouseEvent;
class QKeyEvent;

namespace ui::qt {

struct FittedText;

// The widget of one drawn control: made from the control's kind, it hands the user's
// actions to the control's handlers through the desktop and shows the control's data.
class ControlView : public QObject {
  public:
    ControlView(platform::Desktop& desktop, platform::Form& form, platform::Control& control,
                QWidget* parent);

    QWidget* widget() const { return widget_; }
    // Shows the control's data; a fitted text takes its size and place from the fit instead.
    void sync(const FittedText* fitted = nullptr);
    const platform::Control& control() const { return control_; }

    // Graphic controls have no window of their own and lie below all windowed ones.
    static bool isGraphic(platform::ControlKind kind);
    static bool isDrawn(platform::ControlKind kind);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createWidget(QWidget* parent);
    void connectSignals();
    void onPress(QObject* watched, const QMouseEvent& event);
    void onRelease(QObject* watched, const QMouseEvent& event);
    void onKey(const QKeyEvent& event);
    void showFocus(bool focused);
    void dispatch(const std::function<void()>& handler);

    platform::Desktop& desktop_;
    platform::Form& form_;
    platform::Control& control_;
    QWidget* widget_;
    // Its text is forgotten whenever the user edits the widget: the handler may keep or take
    // back the typed text, and the next push compares it with what the widget shows.
    PushedProperties pushed_;
    bool pushing_ = false;  // the widget's change signals come from us, not the user
    bool pressed_ = false;
};

}  // namespace ui::qt
