#pragma once

#include "forms/form2_design.h"
#include "platform/control.h"

namespace designer {

// A green field marks its answer as right, a red one as wrong; the colour is the only record
// of the marking until the fields are written back.
inline constexpr platform::Rgb kRightAnswerColour = 0x00FF00;
inline constexpr platform::Rgb kWrongAnswerColour = 0xFF0000;

void ResetAnswerColours(const forms::Form2Controls& window);
// Only this answer is marked right afterwards.
void markRightAnswer(const forms::Form2Controls& window, int answer);
bool isMarkedRight(const platform::Control& field);

}  // namespace designer
