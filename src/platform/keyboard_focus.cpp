/*
 * Counts every focus request and selects the whole text of edit fields only.
 */
#include "platform/keyboard_focus.h"

namespace platform {

void giveFocus(Control& control) {
    ++control.focusRequests;
    if (control.kind == ControlKind::Edit) control.wholeTextSelected = true;
}

}  // namespace platform
