#pragma once

#include <QByteArray>

#include "questions/exchange/question_set.h"

namespace exchange {

// Aiken, the learning platform's simplest format: a question line, answers "A." to "D.",
// then "ANSWER: X". It has no names, comments or prize range.
ImportedQuestions readAiken(const QByteArray& bytes);
// The question and each answer on one line; the prize range cannot be written.
ExportedQuestions writeAiken(const QuestionSet& set);

}  // namespace exchange
