#pragma once

#include "designer/designer_context.h"

namespace designer {

// "Frage ausschneiden": the question shown goes into the cut buffer and the questions after
// it move forward; with none filled after it, the one before it is shown. Question 1 with
// nothing filled after it stays where it is, and the buffer unchanged.
void cutQuestion(DesignerContext& context);

// "Frage löschen": as the cut, but the question is gone.
void deleteQuestion(DesignerContext& context);

}  // namespace designer
