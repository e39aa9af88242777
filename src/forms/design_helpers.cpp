/*
 * Builds controls for the window designs. The functions for menus, menu items, timers and help
 * texts all go through addControl, which puts the control into the form and returns a reference
 * for the properties left to set. The designs hold on to these references while they add more
 * controls, so a form must keep the controls it already has at a fixed address.
 */
#include "forms/design_helpers.h"

#include <stdexcept>
#include <string>

#include "forms/design_constants.h"

namespace forms::detail {

using platform::Control;
using platform::ControlKind;
using platform::Font;
using platform::Form;

Control& withKeyShown(Control& item, const QString& key) {
    item.keyShown = key;
    return item;
}

Control& addControl(Form& form, const QString& name, ControlKind kind, int left, int top, int width,
                    int height) {
    Control control;
    control.name = name;
    control.kind = kind;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    // Kinds the user types into or picks from start white, the others in the grey of a button;
    // callers overwrite color where a design needs another.
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::Memo:
        case ControlKind::RichEdit:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
            control.color = kWhite;
            break;
        default:
            control.color = kButtonFace;
            break;
    }
    return form.add(std::move(control));
}

Control& addMenu(Form& form, const QString& name, const QString& caption) {
    Control& menu = addControl(form, name, ControlKind::Menu, 0, 0, 0, 0);
    menu.caption = caption;
    return menu;
}

Control& addMenuItem(Form& form, const QString& name, const Control& parent,
                     const QString& caption) {
    Control& item = addControl(form, name, ControlKind::MenuItem, 0, 0, 0, 0);
    // The tie to the menu is the parent's name, not a pointer, so the parent must have its name
    // already and keep it.
    item.parent = parent.name;
    item.caption = caption;
    return item;
}

Control& addTimer(Form& form, const QString& name, int interval) {
    Control& timer = addControl(form, name, ControlKind::Timer, 0, 0, 0, 0);
    timer.interval = interval;
    timer.enabled = false;
    return timer;
}

Font fontInPixels(const QString& name, int pixelHeight, unsigned style, platform::Rgb color) {
    Font font;
    font.name = name;
    font.pixelHeight = pixelHeight;
    font.style = style;
    font.color = color;
    return font;
}

Font fontInPoints(const QString& name, int points, unsigned style, platform::Rgb color) {
    // The height 0 only fills the parameter; setPointSize then gives the size.
    Font font = fontInPixels(name, 0, style, color);
    font.setPointSize(points);
    return font;
}

Control& pickByPosition(int position, Control& a, Control& b, Control& c, Control& d) {
    switch (position) {
        case 1:
            return a;
        case 2:
            return b;
        case 3:
            return c;
        case 4:
            return d;
    }
    // Positions count from 1, so 0 and 5 both end here; there is no fallback control.
    throw std::out_of_range("no answer position " + std::to_string(position));
}

void makeInvisibleShape(Control& shape) {
    shape.penVisible = false;
    shape.brushVisible = false;
}

Control& addHelpMemo(Form& form, const QString& name, int height, const QStringList& lines,
                     const platform::Font& font) {
    Control& help = addControl(form, name, ControlKind::Memo, 1, 1, kHelpMemoWidth, height);
    help.visible = false;
    help.readOnly = true;
    // The join sets breaks only between lines, so one more is added at the end: the lines a and b
    // become a, break, b, break.
    help.text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    help.font = font;
    return help;
}

}  // namespace forms::detail
