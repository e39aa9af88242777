/*
 * Drives a QTimer from a timer control's data: sync starts or stops it, and each timeout sends the
 * control's handler through the desktop. The desktop and the control must outlive the timer, which
 * belongs to the parent object.
 */
#include "ui/qt/timer_view.h"

namespace ui::qt {

TimerView::TimerView(platform::Desktop& desktop, platform::Control& control, QObject* parent)
    : control_(control), timer_(new QTimer(parent)) {
    timer_->setObjectName(control.name);
    QObject::connect(timer_, &QTimer::timeout, timer_, [&desktop, &control] {
        if (!control.onTimer) return;
        // Copied, so the handler stays alive even if it replaces control.onTimer while running.
        const std::function<void()> tick = control.onTimer;
        desktop.dispatch(tick);
    });
}

void TimerView::sync() {
    // A timer of interval 0 never ticks.
    const bool running = control_.enabled && control_.interval > 0;
    // An unchanged timer is left alone, since start would begin its interval anew at each sync.
    // running_ is empty at first, which also counts as not running.
    const bool restart = running && (running_ != true || control_.interval != interval_);
    running_ = running;
    interval_ = control_.interval;
    if (restart) {
        timer_->start(control_.interval);
    } else if (!running && timer_->isActive()) {
        timer_->stop();
    }
}

}  // namespace ui::qt
