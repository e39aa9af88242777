#pragma once

#include <QString>

#include "platform/control.h"
#include "platform/form.h"

namespace designer {

// A green field marks its answer as right, a red one as wrong; the colour is the only record
// of the marking until the fields are written back.
inline constexpr platform::Rgb kRightAnswerColour = 0x00FF00;
inline constexpr platform::Rgb kWrongAnswerColour = 0xFF0000;

// The field that shows answer k (1 to 4). Answer 2 sits at the place lettered "C" and answer
// 3 at "B", so the component names follow the answers, not the letters.
QString answerFieldName(int answer);

void ResetAnswerColours(platform::Form& window);
// Only this answer is marked right afterwards.
void markRightAnswer(platform::Form& window, int answer);
bool isMarkedRight(const platform::Control& field);

}  // namespace designer
