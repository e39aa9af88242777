#include "ui/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>

#include "platform/user_actions.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/scaled_client_view.h"
#include "ui/qt/virtual_keys.h"

namespace ui::qt {

using platform::ControlKind;

FormWindow::FormWindow(platform::Desktop& desktop, platform::Form& form)
    : desktop_(desktop), form_(form), client_(new QWidget) {
    setObjectName(form.name());
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setAutoFillBackground(true);
    client_->setFixedSize(form.clientWidth, form.clientHeight);
    view_ = new ScaledClientView(client_, this);
    // The margins beside the scaled design give no light on a projector.
    view_->setBackgroundColor(Qt::black);
    view_->onWindowKey = [this](const QKeyEvent& event) { return offerKey(event); };
    view_->takesEveryKey = [this] { return form_.blanked || form_.table.shown; };
    setCentralWidget(view_);

    curtain_ = new QWidget(view_);
    curtain_->setObjectName(QStringLiteral("curtain"));
    curtain_->setAutoFillBackground(true);
    // The view's own role is Base; the curtain fills with Window, black either way.
    curtain_->setBackgroundRole(QPalette::Window);
    QPalette black = curtain_->palette();
    black.setColor(QPalette::Window, Qt::black);
    curtain_->setPalette(black);
    curtain_->hide();
    curtain_->installEventFilter(this);
    view_->installEventFilter(this);

    tableScreen_ = new TableScreenView(client_);
    tableScreen_->onPress = [this] {
        platform::Form& form = form_;
        desktop_.dispatch([&form] { form.table.shown = false; });
    };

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
            views_.push_back(std::make_unique<ControlView>(desktop, form, control, client_));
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
    orderTabChain();
}

void FormWindow::orderTabChain() {
    // Tab follows the design's order of the controls, not the stacking that built them
    // graphic ones first.
    QWidget* previous = nullptr;
    for (const platform::Control& control : form_.controls()) {
        if (!ControlView::isDrawn(control.kind)) continue;
        QWidget* widget = client_->findChild<QWidget*>(control.name, Qt::FindDirectChildrenOnly);
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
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
    if (controlsSeen_ == controls.size()) return;
    const struct TabOrder {
        FormWindow& window;
        ~TabOrder() { window.orderTabChain(); }
    } tabOrder{*this};
    for (; controlsSeen_ < controls.size(); ++controlsSeen_) {
        platform::Control& control = controls[controlsSeen_];
        if (control.kind == ControlKind::Timer) {
            timers_.push_back(std::make_unique<TimerView>(desktop_, control, this));
            continue;
        }
        if (!ControlView::isDrawn(control.kind)) continue;
        views_.push_back(std::make_unique<ControlView>(desktop_, form_, control, client_));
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

void FormWindow::syncContents() {
    addMissingViews();
    if (windowTitle() != form_.caption) setWindowTitle(form_.caption);
    const QSize clientSize(form_.clientWidth, form_.clientHeight);
    if (client_->size() != clientSize || client_->minimumSize() != clientSize) {
        client_->setFixedSize(clientSize);
    }
    if (color_ != form_.color) {
        color_ = form_.color;
        QPalette palette = client_->palette();
        palette.setColor(QPalette::Window, toQColor(form_.color));
        client_->setPalette(palette);
    }
    if (menu_) menu_->sync();
    fitter_.update(form_);
    for (const auto& view : views_) view->sync(fitter_.fitted(view->control()));
    for (const auto& timer : timers_) timer->sync();
    syncScreenState();
}

void FormWindow::syncWhileHidden() {
    addMissingViews();
    for (const auto& timer : timers_) timer->sync();
}

void FormWindow::syncShown() {
    if (form_.visible && isHidden()) {
        showCentredFirstTime();
        activateWindow();
        view_->setFocus(Qt::ActiveWindowFocusReason);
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
        resize(sizeHint());
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    if (form_.fullScreen) {
        enterFullScreen();
    } else if (isFullScreen()) {
        leaveFullScreen();
    } else {
        show();
    }
}

void FormWindow::syncScreenState() {
    tableScreen_->sync(form_.table);
    if (curtain_->isVisible() != form_.blanked) {
        curtain_->setGeometry(view_->rect());
        curtain_->setVisible(form_.blanked);
        if (form_.blanked) curtain_->raise();
    }
    // A window still to be shown takes its state as syncShown brings it up.
    if (!form_.visible || isHidden()) return;
    if (form_.fullScreen && !isFullScreen()) {
        enterFullScreen();
    } else if (!form_.fullScreen && isFullScreen()) {
        leaveFullScreen();
    }
}

void FormWindow::enterFullScreen() {
    if (!isFullScreen()) {
        maximizedBeforeFullScreen_ = isMaximized();
        geometryBeforeFullScreen_ = geometry();
        // The screen's size first: without a window manager that knows full screen, nobody
        // else gives it to the window, and setting it later would end the full screen.
        if (const QScreen* screen = this->screen()) setGeometry(screen->geometry());
    }
    if (menu_) menuBar()->hide();
    showFullScreen();
}

void FormWindow::leaveFullScreen() {
    if (menu_) menuBar()->show();
    if (maximizedBeforeFullScreen_) {
        showMaximized();
    } else {
        showNormal();
        // Without a window manager nobody gives the window its old place back.
        if (geometryBeforeFullScreen_.isValid() && geometry() != geometryBeforeFullScreen_) {
            setGeometry(geometryBeforeFullScreen_);
        }
    }
}

bool FormWindow::offerKey(const QKeyEvent& event) {
    // A black screen or a table over the window goes with any key.
    const bool anyKeyReturns = form_.blanked || form_.table.shown;
    if (!form_.onKeyPreview && !anyKeyReturns) return false;
    const int key = virtualKeyFromQtKey(event.key());
    if (key == 0 && !anyKeyReturns) return false;
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    bool taken = false;
    platform::Form& form = form_;
    desktop_.dispatch(
        [&form, &taken, key, shift] { taken = platform::keyDownOnWindow(form, key, shift); });
    return taken;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // The view offers its keys itself; what comes from elsewhere (the menu bar, left in its
    // keyboard mode after a menu was closed with Esc) is offered here.
    const QWidget* focus = QApplication::focusWidget();
    const bool fromView = focus && (focus == view_ || view_->isAncestorOf(focus));
    if (!fromView && offerKey(*event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // A text field claims keys such as Ctrl+Z for itself; where the window's menu has an
    // item on the key, the item acts.
    if (event->type() == QEvent::ShortcutOverride && menu_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (menu_->isShortcut(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    if (watched == view_ && event->type() == QEvent::Resize) {
        curtain_->setGeometry(view_->rect());
    } else if (watched == curtain_ && event->type() == QEvent::MouseButtonPress) {
        // A click brings a blanked window back, as a key does.
        platform::Form& form = form_;
        desktop_.dispatch([&form] { form.blanked = false; });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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
