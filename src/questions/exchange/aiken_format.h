#pragma once

#include <QByteArray>

#include "questions/exchange/question_set.h"

namespace exchange {

// A no-break space the writer puts before a question line that looks like an answer line.
inline constexpr char16_t kNoBreakSpace = 0x00A0;
// Whether the line begins as an answer line does: a capital letter, "." or ")" and a blank.
bool looksLikeAnswerLine(QStringView line);

// Aiken, the learning platform's simplest format: a question line, answers "A." to "D.",
// then "ANSWER: X". It has no names, comments or prize range.
ImportedQuestions readAiken(const QByteArray& bytes);
// The question and each answer on one line; the prize range cannot be written.
ExportedQuestions writeAiken(const QuestionSet& set);

}  // namespace exchange
