#include "ui/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "ui/qt/qt_conversions.h"

namespace ui::qt {

using platform::ControlKind;

FormWindow::FormWindow(platform::Desktop& desktop, platform::Form& form)
    : desktop_(desktop), form_(form) {
    setObjectName(form.name());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    bool hasMenu = false;
    for (const platform::Control& control : form.controls()) {
        hasMenu = hasMenu || control.kind == ControlKind::Menu;
    }
    if (hasMenu) menu_ = std::make_unique<MenuView>(desktop, form, *menuBar());

    // Graphic controls first, so every windowed control lies above every graphic one.
    for (const bool graphic : {true, false}) {
        for (platform::Control& control : form.controls()) {
            if (!ControlView::isDrawn(control.kind) ||
                ControlView::isGraphic(control.kind) != graphic) {
                continue;
            }
            views_.push_back(std::make_unique<ControlView>(desktop, form, control, client));
            if (!graphic && !firstWindowed_) firstWindowed_ = views_.back()->widget();
            letMenuKeysPass(views_.back()->widget());
        }
    }
    for (platform::Control& control : form.controls()) {
        if (control.kind == ControlKind::Timer) {
            timers_.push_back(std::make_unique<TimerView>(desktop, control, this));
        }
    }
    controlsSeen_ = form.controls().size();
}

FormWindow::~FormWindow() = default;

const TimerView* FormWindow::timerView(const QString& controlName) const {
    for (const auto& timer : timers_) {
        if (timer->timer().objectName() == controlName) return timer.get();
    }
    return nullptr;
}

void FormWindow::addMissingViews() {
    // Controls added while the program runs get their widgets late, in the same stacking.
    auto& controls = form_.controls();
    for (; controlsSeen_ < controls.size(); ++controlsSeen_) {
        platform::Control& control = controls[controlsSeen_];
        if (control.kind == ControlKind::Timer) {
            timers_.push_back(std::make_unique<TimerView>(desktop_, control, this));
            continue;
        }
        if (!ControlView::isDrawn(control.kind)) continue;
        views_.push_back(std::make_unique<ControlView>(desktop_, form_, control, centralWidget()));
        QWidget* widget = views_.back()->widget();
        letMenuKeysPass(widget);
        if (!ControlView::isGraphic(control.kind)) {
            if (!firstWindowed_) firstWindowed_ = widget;
        } else if (firstWindowed_) {
            widget->stackUnder(firstWindowed_);
        }
    }
}

void FormWindow::letMenuKeysPass(QWidget* widget) {
    if (menu_) widget->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // A text field claims keys such as Ctrl+Z for itself; where the window's menu has an
    // item on the key, the item acts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (menu_->isShortcut(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FormWindow::syncContents() {
    addMissingViews();
    if (windowTitle() != form_.caption) setWindowTitle(form_.caption);
    QWidget* client = centralWidget();
    const QSize clientSize(form_.clientWidth, form_.clientHeight);
    if (client->size() != clientSize || client->minimumSize() != clientSize) {
        client->setFixedSize(clientSize);
    }
    if (color_ != form_.color) {
        color_ = form_.color;
        QPalette palette = client->palette();
        palette.setColor(QPalette::Window, toQColor(form_.color));
        client->setPalette(palette);
    }
    if (menu_) menu_->sync();
    for (const auto& view : views_) view->sync();
    for (const auto& timer : timers_) timer->sync();
}

void FormWindow::syncWhileHidden() {
    addMissingViews();
    for (const auto& timer : timers_) timer->sync();
}

void FormWindow::syncShown() {
    if (form_.visible && isHidden()) {
        showCentredFirstTime();
        activateWindow();
    } else if (!form_.visible && !isHidden()) {
        hide();
    }
}

void FormWindow::stopTimers() {
    for (const auto& timer : timers_) timer->stop();
}

void FormWindow::showCentredFirstTime() {
    if (!shownBefore_) {
        shownBefore_ = true;
        adjustSize();
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The data decides whether the window goes; the close button only asks.
    event->ignore();
    platform::Form& form = form_;
    if (form.onCloseButton) {
        const std::function<void()> handler = form.onCloseButton;
        desktop_.dispatch(handler);
    } else {
        desktop_.dispatch([&form] { form.close(); });
    }
}

}  // namespace ui::qt
