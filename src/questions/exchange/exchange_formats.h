#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

#include "questions/exchange/question_set.h"

namespace exchange {

enum class ExchangeFormat { questionFile, gift, learningPlatformXml, aiken };

// The format a command line names: "txt" (our question file), "gift", "xml" or "aiken".
std::optional<ExchangeFormat> formatNamed(QStringView name);
// The format a file name's extension makes clear: ".txt", ".gift" or ".xml". Aiken files end
// in ".txt" too and are named explicitly.
std::optional<ExchangeFormat> formatOfFileName(QStringView fileName);

// The format of a file chosen for import: by its extension where clear, otherwise by what it
// holds. A file with a "[Thema]" or "[1]" line is a question file, one with an "ANSWER: X"
// line Aiken, one with braces GIFT; anything else stays a question file.
ExchangeFormat formatForImport(QStringView fileName, const QByteArray& bytes);

ImportedQuestions importQuestions(ExchangeFormat format, const QByteArray& bytes);
ExportedQuestions exportQuestions(ExchangeFormat format, const QuestionSet& set);

}  // namespace exchange
