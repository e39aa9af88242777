#pragma once

#include <cstdint>

#include "questions/question.h"
#include "questions/question_data.h"

namespace designer {

// A question is blank when its question lines hold nothing but control characters and
// blanks; its answers and prize range do not count.
bool IsBlankQuestion(const Frage& question);

// The highest store entry (1 to 10000) that is not blank, 0 when all are. Entries past the
// file's end count too, so questions left there can join the file again.
std::int32_t FindLastFilled(const QuestionData& questions);

}  // namespace designer
