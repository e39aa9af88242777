#pragma once

#include <QByteArray>

#include "questions/exchange/question_set.h"

namespace exchange {

// Our own question file as one side of a conversion, read by the game's reader.
ImportedQuestions readQuestionFileContent(const QByteArray& bytes);
// Written in Windows-1252 as the designer saves; a character the code page lacks is reported
// with its question.
ExportedQuestions writeQuestionFileContent(const QuestionSet& set);

}  // namespace exchange
