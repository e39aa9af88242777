#pragma once

#include <QString>

#include "platform/form.h"

namespace designer {

// The check mark beside the letter of each answer marked right, so the marking does not rest
// on green and red alone. Derived from the fields' colours; run after every event.
QString rightAnswerMarkName(int answer);
void showRightAnswerMarks(platform::Form& window);

}  // namespace designer
