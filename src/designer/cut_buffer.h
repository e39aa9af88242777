#pragma once

#include "questions/question.h"
#include "questions/question_data.h"

namespace designer {

// The cut buffer is a stack of up to 50 questions in slots 1 to 50; cutPosition is the slot
// the next one goes to, so 0 and 1 both mean empty and 51 full.

// A question cut into a full buffer replaces the one cut last.
void takeIntoCutBuffer(QuestionData& questions, const Frage& question);
// The question cut last leaves the buffer; an empty buffer gives the blank question of slot 0.
Frage takeOutOfCutBuffer(QuestionData& questions);

}  // namespace designer
