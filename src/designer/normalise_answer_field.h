#pragma once

#include "platform/control.h"
#include "platform/services.h"

namespace designer {

// Tidies an answer field in place: of its first three lines as displayed, each trimmed, the
// ones that are not empty stay, in their order; everything after the third line is lost.
void NormaliseAnswerField(platform::Control& field, platform::Services& services);

}  // namespace designer
