#pragma once

#include "platform/control.h"

namespace platform {

// The program gives a control the keyboard focus. A single-line edit field then selects its
// whole text, so the first key typed replaces what it held (a prompt, say) instead of being
// added to it.
void giveFocus(Control& control);

}  // namespace platform
