#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop.h"
#include "ui/qt/control_view.h"
#include "ui/qt/menu_view.h"
#include "ui/qt/table_screen_view.h"
#include "ui/qt/text_fitting.h"
#include "ui/qt/timer_view.h"

namespace ui::qt {

class ScaledClientView;

// The top-level window of one form: its menu bar, a client area built at exactly the form's
// size with one widget per drawn control, shown scaled to whatever size the window has, and
// the form's timers. The data decides whether the window shows, fills the screen or is
// blanked; the frame's close button only asks.
class FormWindow : public QMainWindow {
  public:
    FormWindow(platform::Desktop& desktop, platform::Form& form);
    ~FormWindow() override;

    platform::Form& form() const { return form_; }
    // The widgets at their design places; the window shows this area scaled.
    QWidget* clientArea() const { return client_; }
    ScaledClientView& scaledView() const { return *view_; }
    const TimerView* timerView(const QString& controlName) const;

    // Pushes the form's and its controls' properties; showing or hiding is left to syncShown.
    void syncContents();
    // A hidden window keeps only its timers in step; the rest waits until it shows.
    void syncWhileHidden();
    void syncShown();
    void stopTimers();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addMissingViews();
    void orderTabChain();
    void letMenuKeysPass(QWidget* widget);
    void showCentredFirstTime();
    void syncScreenState();
    void enterFullScreen();
    void leaveFullScreen();
    bool offerKey(const QKeyEvent& event);

    platform::Desktop& desktop_;
    platform::Form& form_;
    QWidget* client_;
    ScaledClientView* view_;
    QWidget* curtain_;  // the black of a blanked window
    TableScreenView* tableScreen_;
    std::unique_ptr<MenuView> menu_;
    std::vector<std::unique_ptr<ControlView>> views_;
    TextFitter fitter_;
    std::vector<std::unique_ptr<TimerView>> timers_;
    std::size_t controlsSeen_ = 0;
    QWidget* firstWindowed_ = nullptr;
    std::optional<platform::Rgb> color_;
    bool shownBefore_ = false;
    bool maximizedBeforeFullScreen_ = false;
    QRect geometryBeforeFullScreen_;
};

}  // namespace ui::qt
