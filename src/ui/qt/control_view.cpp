/*
 * Joins one control's data to one Qt widget, in both directions. User actions arrive through
 * widget signals or the event filter and run as handlers through the desktop's dispatch; sync
 * writes the control's data back into the widget. Both directions share pushing_, which is set
 * while sync writes, so that the signals those writes raise are not taken for user input. Clicks
 * come by two ways: buttons report their own, while graphic controls and text fields have theirs
 * built from a left press and a release inside the widget.
 */
#include "ui/qt/control_view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "platform/user_actions.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/line_limited_text_edit.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/text_fitting.h"
#include "ui/qt/virtual_keys.h"

namespace ui::qt {

namespace {

using platform::ControlKind;

// Extra buttons, such as those on the side of a mouse, are reported as left here, though onPress
// arms a click for the real left button alone.
platform::MouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return platform::MouseButton::Right;
        case Qt::MiddleButton:
            return platform::MouseButton::Middle;
        default:
            return platform::MouseButton::Left;
    }
}

// Kinds whose click is made from the raw press and release; the others report it themselves
// (buttons, lists) or not at all.
bool clicksFromMouse(ControlKind kind) {
    return ControlView::isGraphic(kind) || kind == ControlKind::Edit || kind == ControlKind::Memo ||
           kind == ControlKind::RichEdit;
}

template <typename TextArea>
void setUpTextArea(TextArea* area) {
    // Tab goes on to the next control, as in every other field; no field's text holds a TAB.
    area->setTabChangesFocus(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

bool ControlView::isGraphic(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Shape ||
           kind == ControlKind::LinkLabel;
}

// Menus and timers get views of their own from the form window, so no ControlView is made for
// them.
bool ControlView::isDrawn(ControlKind kind) {
    return kind != ControlKind::Menu && kind != ControlKind::MenuItem && kind != ControlKind::Timer;
}

ControlView::ControlView(platform::Desktop& desktop, platform::Form& form,
                         platform::Control& control, QWidget* parent)
    : QObject(parent), desktop_(desktop), form_(form), control_(control) {
    // createWidget reads control_ and may install this object as a filter, so it runs after the
    // members are set; the signals are connected last because they need the finished widget.
    widget_ = createWidget(parent);
    widget_->setObjectName(control.name);
    if (control.takesFocus) widget_->setFocusPolicy(Qt::StrongFocus);
    widget_->installEventFilter(this);
    connectSignals();
}

QWidget* ControlView::createWidget(QWidget* parent) {
    switch (control_.kind) {
        case ControlKind::Label:
        case ControlKind::LinkLabel: {
            // Captions are plain text: a "<" in a question is never markup.
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            if (control_.kind == ControlKind::LinkLabel) label->setCursor(Qt::PointingHandCursor);
            return label;
        }
        case ControlKind::Button:
            return new QPushButton(parent);
        case ControlKind::Edit:
            return new QLineEdit(parent);
        case ControlKind::Memo: {
            auto* memo = new LineLimitedTextEdit(control_, parent);
            setUpTextArea(memo);
            // A scroll area's mouse events go to its viewport, not to the area itself, so the
            // viewport is watched as well.
            memo->viewport()->installEventFilter(this);
            return memo;
        }
        case ControlKind::RichEdit: {
            auto* rich = new QTextEdit(parent);
            rich->setAcceptRichText(false);
            setUpTextArea(rich);
            rich->viewport()->installEventFilter(this);
            return rich;
        }
        case ControlKind::ComboBox:
            return new QComboBox(parent);
        case ControlKind::ListBox:
            return new QListWidget(parent);
        case ControlKind::Image:
            return new PictureWidget(parent);
        case ControlKind::Shape:
            return new ShapeWidget(parent);
        case ControlKind::UpDown:
            return new SpinWidget(parent);
        case ControlKind::Menu:
        case ControlKind::MenuItem:
        case ControlKind::Timer:
            break;
    }
    return new QWidget(parent);
}

void ControlView::connectSignals() {
    // Lambdas that capture this local reference by reference are bound to the control itself, so
    // they stay valid after the method returns.
    platform::Control& control = control_;
    if (auto* button = qobject_cast<QPushButton*>(widget_)) {
        // The press went to the mouse-down handler already; the click runs only the click.
        connect(button, &QPushButton::clicked, this, [this, &control] {
            if (control.onClick) dispatch(control.onClick);
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        // textEdited is emitted for the user's edits but not for setText, so unlike the text areas
        // below this needs no check of pushing_ before the pushed text is forgotten.
        connect(edit, &QLineEdit::textEdited, this, [this, &control](const QString& text) {
            pushed_.text.reset();
            dispatch([&control, text] { platform::typeIntoControl(control, text); });
        });
    } else if (auto* memo = dynamic_cast<LineLimitedTextEdit*>(widget_)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, &control, memo] {
            // This comes before the reset: a change made by sync must not erase the record of the
            // pushed text that sync is keeping at that moment.
            if (pushing_) return;
            pushed_.text.reset();
            const QString text = memo->dataText();
            dispatch([&control, text] { platform::typeIntoControl(control, text); });
        });
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget_)) {
        connect(rich, &QTextEdit::textChanged, this, [this, &control, rich] {
            if (pushing_) return;
            pushed_.text.reset();
            const QString text = toDataText(rich->toPlainText());
            dispatch([&control, text] { platform::typeIntoControl(control, text); });
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        // activated comes from the user's choice alone, and also when the same entry is chosen
        // again; a change of index made by code does not raise it.
        connect(combo, &QComboBox::activated, this, [this, &control](int index) {
            dispatch([&control, index] { platform::selectInControl(control, index); });
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget_)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, &control](int row) {
            // The row is -1 when the list has no current entry, as after it is cleared; that is
            // not a selection to report.
            if (pushing_ || row < 0) return;
            dispatch([&control, row] { platform::selectInControl(control, row); });
        });
    } else if (auto* spin = dynamic_cast<SpinWidget*>(widget_)) {
        spin->onStep = [this, &control](bool up) {
            dispatch([&control, up] { platform::spinControl(control, up); });
        };
    }
}

void ControlView::sync(const FittedText* fitted) {
    pushing_ = true;
    const bool hints = control_.showHint || form_.showHint;
    if (fitted) {
        // The fit goes into a copy, so the control keeps the font size and place of its design and
        // the next fit does not start from an already fitted value.
        platform::Control shown = control_;
        shown.font.pixelHeight = fitted->pixelHeight;
        shown.left = fitted->geometry.left();
        shown.top = fitted->geometry.top();
        shown.width = fitted->geometry.width();
        shown.height = fitted->geometry.height();
        pushProperties(*widget_, shown, hints, pushed_);
    } else {
        pushProperties(*widget_, control_, hints, pushed_);
    }
    pushing_ = false;
}

void ControlView::dispatch(const std::function<void()>& handler) {
    // A last guard for all signals: whatever a widget emits while sync writes to it is dropped
    // here, not queued for later.
    if (pushing_) return;
    desktop_.dispatch(handler);
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press. Without this case the second
        // release of a quick pair would find pressed_ false and its click would be lost.
        case QEvent::MouseButtonDblClick:
            onPress(watched, static_cast<QMouseEvent&>(*event));
            // A label or picture ignores the press, and in the scaled view an ignored press
            // leaves the release to nobody: one that can be clicked keeps its press.
            if (isGraphic(control_.kind) && control_.onClick) return true;
            break;
        case QEvent::MouseButtonRelease:
            onRelease(watched, static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::KeyPress:
            // For text areas this filter also sees the viewport's events; keys and focus count
            // only on the widget itself, so that none is handled twice.
            if (watched == widget_) onKey(static_cast<QKeyEvent&>(*event));
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (watched == widget_) showFocus(event->type() == QEvent::FocusIn);
            break;
        default:
            break;
    }
    // The widget still gets every event: the handlers come first, then the widget reacts.
    return false;
}

void ControlView::onPress(QObject* watched, const QMouseEvent& event) {
    // Set even when the control has no mouse-down handler, since onRelease needs it. A press of
    // another button clears it and so cancels a click already begun.
    pressed_ = event.button() == Qt::LeftButton;
    if (!control_.onMouseDown) return;
    // The event's position is relative to the watched object, which may be the viewport. If that
    // lies 1 pixel inside the widget each way, (10, 5) becomes (11, 6).
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(widget_, event.position().toPoint());
    const platform::MouseEvent press{toMouseButton(event.button()),
                                     event.modifiers().testFlag(Qt::ShiftModifier), at.x(), at.y()};
    platform::Control& control = control_;
    dispatch([&control, press] { platform::pressControl(control, press); });
}

void ControlView::onRelease(QObject* watched, const QMouseEvent& event) {
    const bool wasPressed = pressed_;
    // Cleared before any return, so one press makes at most one click, even when the release falls
    // outside or belongs to another button.
    pressed_ = false;
    if (!wasPressed || event.button() != Qt::LeftButton || !clicksFromMouse(control_.kind)) return;
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(widget_, event.position().toPoint());
    // Leaving the widget before the release cancels the click: in a widget 80 pixels wide, x = 79
    // is still inside and x = 80 is not.
    if (!widget_->rect().contains(at) || !control_.onClick) return;
    // A copy, because the handler may replace control_.onClick while it runs, which would destroy
    // the function being executed.
    const std::function<void()> click = control_.onClick;
    dispatch(click);
}

void ControlView::showFocus(bool focused) {
    // A label that takes the focus shows it with a frame in its text's colour.
    auto* label = qobject_cast<QLabel*>(widget_);
    if (!label || !control_.takesFocus) return;
    constexpr int kFocusFrameWidth = 2;
    label->setLineWidth(kFocusFrameWidth);
    label->setFrameStyle(focused ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void ControlView::onKey(const QKeyEvent& event) {
    // On a control that takes the focus and has a click handler, these keys stand for the click,
    // and onKeyDown does not hear of them. Without a click handler they go on as ordinary keys.
    if (control_.takesFocus && control_.onClick &&
        (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
         event.key() == Qt::Key_Enter)) {
        const std::function<void()> click = control_.onClick;
        dispatch(click);
        return;
    }
    const int key = virtualKeyFromQtKey(event.key());
    if (key == 0 || !control_.onKeyDown) return;
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    platform::Control& control = control_;
    dispatch([&control, key, shift] { platform::keyDownOnControl(control, key, shift); });
}

}  // namespace ui::qt
