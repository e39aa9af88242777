/*
 * Chooses the exchange format and passes the work to that format's reader or writer. The format
 * comes from a name, from a file name's extension or, where that settles nothing, from the
 * content. Imports of every format but the question file must first pass a limit check.
 */
#include "questions/exchange/exchange_formats.h"

#include <QRegularExpression>

#include "questions/exchange/aiken_format.h"
#include "questions/exchange/gift_format.h"
#include "questions/exchange/import_limits.h"
#include "questions/exchange/learning_platform_xml.h"
#include "questions/exchange/question_file_exchange.h"

namespace exchange {

std::optional<ExchangeFormat> formatNamed(QStringView name) {
    const QString word = name.toString().toLower();
    if (word == u"txt") return ExchangeFormat::questionFile;
    if (word == u"gift") return ExchangeFormat::gift;
    if (word == u"xml") return ExchangeFormat::learningPlatformXml;
    if (word == u"aiken") return ExchangeFormat::aiken;
    return std::nullopt;
}

std::optional<ExchangeFormat> formatOfFileName(QStringView fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    // True for no dot, a dot in a folder name ("a.b/file") and a name that only starts with one:
    // for ".txt" the dot is at 0 and slash is -1, so 0 <= 0.
    if (dot <= slash + 1) return std::nullopt;
    const std::optional<ExchangeFormat> format = formatNamed(fileName.sliced(dot + 1));
    // Aiken has a name but no extension of its own, so "x.aiken" is left undecided.
    if (format == ExchangeFormat::aiken) return std::nullopt;
    return format;
}

ExchangeFormat formatForImport(QStringView fileName, const QByteArray& bytes) {
    const std::optional<ExchangeFormat> byName = formatOfFileName(fileName);
    // ".txt" is not final, as Aiken files use it too; it goes on to the content like an unknown
    // extension.
    if (byName && byName != ExchangeFormat::questionFile) return *byName;
    static const QRegularExpression sectionLine(
        QStringLiteral(R"((^|[\r\n])\s*\[\s*(Thema|-?\d+)\s*\])"));
    static const QRegularExpression answerLine(
        QStringLiteral(R"((^|[\r\n])\s*ANSWER:\s*[A-Z]\s*($|[\r\n]))"));
    // Only the characters matter here, so the code page does too little harm to need guessing.
    const QString text = QString::fromLatin1(bytes);
    // From the most specific sign to the weakest: a brace may also stand in the text of a question
    // file or an Aiken file, so it is looked for last. XML is not recognised by content, only by
    // its extension.
    if (text.contains(sectionLine)) return ExchangeFormat::questionFile;
    if (text.contains(answerLine)) return ExchangeFormat::aiken;
    if (text.contains(u'{')) return ExchangeFormat::gift;
    return ExchangeFormat::questionFile;
}

ImportedQuestions importQuestions(ExchangeFormat format, const QByteArray& bytes) {
    // A question file has limits of its own, told by its reader.
    if (format != ExchangeFormat::questionFile) {
        // Past a limit the bytes are not parsed; the result holds this one finding and no
        // questions.
        if (auto passed = importLimitPassed(format, bytes)) {
            ImportedQuestions refused;
            refused.findings.append(*passed);
            return refused;
        }
    }
    switch (format) {
        case ExchangeFormat::questionFile:
            return readQuestionFileContent(bytes);
        case ExchangeFormat::gift:
            return readGift(bytes);
        case ExchangeFormat::learningPlatformXml:
            return readLearningPlatformXml(bytes);
        case ExchangeFormat::aiken:
            break;
    }
    return readAiken(bytes);
}

ExportedQuestions exportQuestions(ExchangeFormat format, const QuestionSet& set) {
    switch (format) {
        case ExchangeFormat::questionFile:
            return writeQuestionFileContent(set);
        case ExchangeFormat::gift:
            return writeGift(set);
        case ExchangeFormat::learningPlatformXml:
            return writeLearningPlatformXml(set);
        case ExchangeFormat::aiken:
            break;
    }
    return writeAiken(set);
}

}  // namespace exchange
