#pragma once

#include "forms/form2_design.h"
#include "questions/question_data.h"

namespace designer {

// What every new game resets on the designer's side: an empty cut buffer, the one-step
// control's range, the help text hidden and the three-lines warning.
void resetForNewGame(QuestionData& questions, const forms::Form2Controls& window);

}  // namespace designer
