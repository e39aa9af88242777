/*
 * Applies clicks, keys, list choices and spin presses to the data of a Control or Form and runs
 * the handlers set there. Data changes before the handler runs, so a handler already reads the new
 * text, index or position. Only canBeClicked judges whether a control can be reached; none of the
 * actions ask it, so that check belongs before the call.
 */
#include "platform/user_actions.h"

namespace platform {

namespace {

bool isDrawn(ControlKind kind) {
    return kind != ControlKind::Menu && kind != ControlKind::MenuItem && kind != ControlKind::Timer;
}

// Windowed controls lie above every graphic one; within each group the later lies above.
bool isGraphic(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Shape ||
           kind == ControlKind::LinkLabel;
}

// The right and bottom edges lie outside: left 10 with width 20 covers 10 to 29. A disabled
// control still covers.
bool covers(const Control& above, int x, int y) {
    return above.visible && x >= above.left && x < above.left + above.width && y >= above.top &&
           y < above.top + above.height;
}

}  // namespace

bool canBeClicked(const Form& form, const Control& control) {
    if (!form.visible || !control.visible || !control.enabled) return false;
    const int x = control.left + control.width / 2;
    const int y = control.top + control.height / 2;
    // Turns true once the loop has passed control itself, found by address, so control must be the
    // form's own object and not a copy.
    bool later = false;
    for (const Control& other : form.controls()) {
        if (&other == &control) {
            later = true;
            continue;
        }
        if (!isDrawn(other.kind)) continue;
        // Within one group the list order decides. Across groups, other lies above exactly when
        // control is the graphic one, wherever the two stand in the list.
        const bool above =
            isGraphic(control.kind) == isGraphic(other.kind) ? later : isGraphic(control.kind);
        if (above && covers(other, x, y)) return false;
    }
    return true;
}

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

bool keyDownOnWindow(Form& form, int virtualKey, bool shift) {
    // Blanking goes first, so a blanked window that also shows its table needs two keys: one to
    // come back, one to close the table.
    if (form.blanked) {
        form.blanked = false;
        return true;
    }
    if (form.table.shown) {
        form.table.shown = false;
        return true;
    }
    return form.onKeyPreview && form.onKeyPreview(virtualKey, shift);
}

void typeIntoControl(Control& control, const QString& text) {
    QString typed = text;
    if (control.maxLength > 0 && typed.size() > control.maxLength)
        typed.truncate(control.maxLength);
    control.text = typed;
    control.wholeTextSelected = false;
    if (control.onChange) control.onChange();
}

void typeKeys(Control& control, const QString& keys) {
    for (const QChar key : keys) {
        const QString before = control.wholeTextSelected ? QString() : control.text;
        // A full field drops the key here; typeIntoControl would cut the text back and still run
        // the change handler.
        if (control.maxLength > 0 && before.size() >= control.maxLength) continue;
        typeIntoControl(control, before + key);
    }
}

void selectInControl(Control& control, int index) {
    if (index < 0 || index >= control.items.size()) return;
    control.itemIndex = index;
    if (control.kind == ControlKind::ComboBox) control.text = control.items.at(index);
    // A list reports a choice as a click first, then as a change.
    if (control.onClick) control.onClick();
    if (control.onChange) control.onChange();
}

void spinControl(Control& control, bool up) {
    const int step = up ? control.spinIncrement : -control.spinIncrement;
    long long position = static_cast<long long>(control.spinPosition) + step;
    // With a range of 1 to 10 and an increment of 4, going up from 9 gives 13, which becomes 1
    // with wrapping and 10 without; the excess is not carried over.
    if (position > control.spinMax) {
        position = control.spinWrap ? control.spinMin : control.spinMax;
    } else if (position < control.spinMin) {
        position = control.spinWrap ? control.spinMax : control.spinMin;
    }
    control.spinPosition = static_cast<int>(position);
    // The text is set directly, so the field's own change handler does not run.
    if (control.associate) control.associate->text = QString::number(control.spinPosition);
    if (control.onSpin) control.onSpin(up);
}

}  // namespace platform
