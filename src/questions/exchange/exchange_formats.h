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

ImportedQuestions importQuestions(ExchangeFormat format, const QByteArray& bytes);
ExportedQuestions exportQuestions(ExchangeFormat format, const QuestionSet& set);

}  // namespace exchange
