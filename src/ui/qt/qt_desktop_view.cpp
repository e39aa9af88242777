#include "ui/qt/qt_desktop_view.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "ui/qt/form_window.h"

namespace ui::qt {

QtDesktopView::QtDesktopView(platform::Desktop& desktop) : desktop_(desktop) {
    for (platform::Form* form : desktop.forms()) {
        windows_.push_back(std::make_unique<FormWindow>(desktop, *form));
    }
    auto previousAfterEvent = std::move(desktop.afterEvent);
    desktop.afterEvent = [this, previousAfterEvent] {
        if (previousAfterEvent) previousAfterEvent();
        sync();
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
}

FormWindow* QtDesktopView::window(const QString& formName) const {
    for (const auto& window : windows_) {
        if (window->form().name() == formName) return window.get();
    }
    return nullptr;
}

void QtDesktopView::sync() {
    for (const auto& window : windows_) window->syncContents();
    // Windows coming up first, so there is never a moment without any.
    for (const auto& window : windows_) {
        if (window->form().visible) window->syncShown();
    }
    for (const auto& window : windows_) {
        if (!window->form().visible) window->syncShown();
    }
}

void QtDesktopView::end() {
    // No sync follows the end: take the windows down and stop their timers here.
    for (const auto& window : windows_) {
        window->stopTimers();
        window->hide();
    }
    // exit, not quit: quit would ask the windows to close, and they refuse.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace ui::qt
