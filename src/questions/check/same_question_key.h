#pragma once

#include <QString>

#include "questions/question.h"

namespace questions::check {

// What two questions are the same by: their three lines joined by blanks, each run of
// blanks one blank and none at the ends, case folded.
QString sameQuestionKey(const Frage& question);

}  // namespace questions::check
