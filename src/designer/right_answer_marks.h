#pragma once

#include "forms/form2_design.h"

namespace designer {

// The check mark beside the letter of each answer marked right, so the marking does not rest
// on green and red alone. Derived from the fields' colours; run after every event.
void showRightAnswerMarks(const forms::Form2Controls& window);

}  // namespace designer
