#pragma once

#include <QTimer>
#include <optional>

#include "platform/desktop.h"

namespace ui::qt {

// Runs a timer control: ticks while enabled, restarting when its interval changes.
class TimerView {
  public:
    TimerView(platform::Desktop& desktop, platform::Control& control, QObject* parent);

    void sync();
    void stop() { timer_->stop(); }
    const QTimer& timer() const { return *timer_; }

  private:
    platform::Control& control_;
    QTimer* timer_;
    std::optional<bool> running_;
    int interval_ = -1;
};

}  // namespace ui::qt
