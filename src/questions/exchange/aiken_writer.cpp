#include "questions/exchange/aiken_format.h"
#include "questions/exchange/exchange_question.h"
#include "questions/exchange/text_file.h"
#include "questions/question_text.h"

namespace exchange {

namespace {

using questions::check::Finding;
using questions::check::Severity;

// What a question's lines add to its texts: letters, the ANSWER line, line ends.
constexpr qsizetype kCharactersPerQuestion = 40;

// As the reader takes a line back: trimmed of blanks and control characters.
QString oneLine(QString text) {
    text.replace(u'\n', u' ');
    return trimmedText(text).toString();
}

// Each line of the question trimmed, as the line Aiken joins them into has no room for the
// blanks at their ends.
QString linesTrimmed(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) line = trimmedText(line).toString();
    return lines.join(u'\n');
}

}  // namespace

ExportedQuestions writeAiken(const QuestionSet& set) {
    ExportedQuestions result;
    result.findings.append(
        Finding{0, 0, Severity::warning,
                QStringLiteral("Aiken kennt kein Min und Max und keine "
                               "Zeilenumbrüche: beim Einlesen gelten die Fragen "
                               "von 0 € bis 500.000 €, jeder Text steht in einer "
                               "Zeile.")});
    TextFileWriter file(expectedFileSize(set, kCharactersPerQuestion));
    // Each line is made in one buffer kept from line to line, then written.
    QString out;
    const auto endLine = [&file, &out] {
        file.addLine(out);
        out.resize(0);
    };
    WritableQuestion writable;
    int number = 0;
    for (const Frage& question : set.questions) {
        if (!makeWritable(question, ++number, result.findings, writable)) continue;
        const QString text = oneLine(linesTrimmed(writable.text));
        if (text.isEmpty()) {
            result.findings.append(Finding{0, number, Severity::warning,
                                           QStringLiteral("Frage %1 nicht geschrieben: sie hat "
                                                          "keinen Fragetext.")
                                               .arg(number)});
            continue;
        }
        if (looksLikeAnswerLine(text)) {
            // The platform would read the line as an answer and refuse the whole file; a
            // no-break space before it, which its reader keeps and ours drops, makes it the
            // question again.
            result.findings.append(Finding{
                0, number, Severity::warning,
                QStringLiteral("Frage %1 beginnt wie eine Antwortzeile („%2“); davor steht ein "
                               "geschütztes Leerzeichen, so liest die Lernplattform sie als "
                               "Frage.")
                    .arg(number)
                    .arg(text.left(3))});
            file.addLine(QChar(kNoBreakSpace) + text);
        } else {
            file.addLine(text);
        }
        QChar right;
        for (int k = 0; k < Answers::kCount; ++k) {
            const QChar letter(u'A' + k);
            const ExchangeAnswer& answer = writable.answers[static_cast<std::size_t>(k)];
            if (answer.right) right = letter;
            out.append(letter).append(u". ").append(oneLine(answer.text));
            endLine();
        }
        out.append(u"ANSWER: ").append(right);
        endLine();
        endLine();
        ++result.written;
    }
    result.bytes = file.take();
    return result;
}

}  // namespace exchange
