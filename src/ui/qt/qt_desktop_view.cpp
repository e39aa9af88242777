#include "ui/qt/qt_desktop_view.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>

#include "ui/qt/form_window.h"

namespace ui::qt {

namespace {

// Timers run whether their window shows or not, so a form with one is built at once.
bool hasTimer(const platform::Form& form) {
    return std::any_of(
        form.controls().begin(), form.controls().end(),
        [](const platform::Control& c) { return c.kind == platform::ControlKind::Timer; });
}

}  // namespace

QtDesktopView::QtDesktopView(platform::Desktop& desktop) : desktop_(desktop) {
    windows_.resize(desktop.forms().size());
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (hasTimer(*desktop.forms()[i])) windowAt(i);
    }
    auto previousAfterEvent = std::move(desktop.afterEvent);
    desktop.afterEvent = [this, previousAfterEvent] {
        if (previousAfterEvent) previousAfterEvent();
        sync();
    };
    // Input stays queued, so no handler starts inside the waiting one.
    desktop.whileWaiting = [this] {
        sync();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    auto previousOnEnded = std::move(desktop.onEnded);
    desktop.onEnded = [this, previousOnEnded] {
        if (previousOnEnded) previousOnEnded();
        end();
    };
    sync();
}

QtDesktopView::~QtDesktopView() {
    desktop_.afterEvent = nullptr;
    desktop_.onEnded = nullptr;
    desktop_.whileWaiting = nullptr;
}

FormWindow& QtDesktopView::windowAt(std::size_t index) {
    std::unique_ptr<FormWindow>& slot = windows_[index];
    if (!slot) {
        slot = std::make_unique<FormWindow>(desktop_, *desktop_.forms()[index]);
        // Built late, it catches up on everything the form holds.
        slot->syncContents();
    }
    return *slot;
}

FormWindow* QtDesktopView::window(const QString& formName) {
    const auto& forms = desktop_.forms();
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (forms[i]->name() == formName) return &windowAt(i);
    }
    return nullptr;
}

void QtDesktopView::sync() {
    const auto& forms = desktop_.forms();
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (forms[i]->visible) {
            windowAt(i).syncContents();
        } else if (windows_[i]) {
            windows_[i]->syncWhileHidden();
        }
    }
    // Windows coming up first, so there is never a moment without any.
    for (const auto& window : windows_) {
        if (window && window->form().visible) window->syncShown();
    }
    for (const auto& window : windows_) {
        if (window && !window->form().visible) window->syncShown();
    }
}

void QtDesktopView::end() {
    // No sync follows the end: take the windows down and stop their timers here.
    for (const auto& window : windows_) {
        if (!window) continue;
        window->stopTimers();
        window->hide();
    }
    // exit, not quit: quit would ask the windows to close, and they refuse.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace ui::qt
