#pragma once

#include <QByteArray>

#include "questions/exchange/question_set.h"

namespace exchange {

// Our own question file as one side of a conversion, read by the game's reader.
ImportedQuestions readQuestionFileContent(const QByteArray& bytes);
// What the game's reader cuts of the file to the lengths a question file allows (a question
// line after 120 characters, an answer after 254), one warning with its line each.
questions::check::Findings readerCuts(const QByteArray& bytes);
// Written in Windows-1252, or in UTF-8 with a warning when the code page lacks a character.
ExportedQuestions writeQuestionFileContent(const QuestionSet& set);

}  // namespace exchange
