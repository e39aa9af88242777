#pragma once

#include "platform/control.h"

namespace forms {

// Hidden, and ready to cover its window when shown.
void placeHelpMemo(platform::Control& memo);

}  // namespace forms
