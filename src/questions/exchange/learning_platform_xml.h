#pragma once

#include <QByteArray>

#include "questions/exchange/question_set.h"

namespace exchange {

// The learning platform's XML question format ("<quiz>" of "<question>" elements).
ImportedQuestions readLearningPlatformXml(const QByteArray& bytes);
// Multiple-choice questions in HTML text with the neutral settings the platform expects; the
// prize range as a tag, the topic as the category and the author in the category's info.
ExportedQuestions writeLearningPlatformXml(const QuestionSet& set);

}  // namespace exchange
