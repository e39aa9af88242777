#include "platform/user_actions.h"

namespace platform {

void clickControl(Control& control) {
    if (control.onMouseDown) control.onMouseDown(MouseEvent{});
    if (control.onClick) control.onClick();
}

void pressControl(Control& control, const MouseEvent& event) {
    if (control.onMouseDown) control.onMouseDown(event);
}

void keyDownOnControl(Control& control, int virtualKey, bool shift) {
    if (control.onKeyDown) control.onKeyDown(virtualKey, shift);
}

void typeIntoControl(Control& control, const QString& text) {
    QString typed = text;
    if (control.maxLength > 0 && typed.size() > control.maxLength)
        typed.truncate(control.maxLength);
    control.text = typed;
    if (control.onChange) control.onChange();
}

void selectInControl(Control& control, int index) {
    if (index < 0 || index >= control.items.size()) return;
    control.itemIndex = index;
    if (control.kind == ControlKind::ComboBox) control.text = control.items.at(index);
    // A list reports a choice as a click first, then as a change.
    if (control.onClick) control.onClick();
    if (control.onChange) control.onChange();
}

void spinControl(Form& form, Control& control, bool up) {
    const int step = up ? control.spinIncrement : -control.spinIncrement;
    long long position = static_cast<long long>(control.spinPosition) + step;
    if (position > control.spinMax) {
        position = control.spinWrap ? control.spinMin : control.spinMax;
    } else if (position < control.spinMin) {
        position = control.spinWrap ? control.spinMax : control.spinMin;
    }
    control.spinPosition = static_cast<int>(position);
    if (!control.associate.isEmpty()) {
        if (Control* field = form.find(control.associate)) {
            field->text = QString::number(control.spinPosition);
        }
    }
    if (control.onSpin) control.onSpin(up);
}

}  // namespace platform
