#include "questions/exchange/exchange_question.h"
#include "questions/exchange/gift_format.h"
#include "questions/exchange/html_text.h"
#include "questions/exchange/text_file.h"

namespace exchange {

namespace {

constexpr qsizetype kNameLength = 60;
// What a question's lines add to its texts: comments, name, markers, line ends.
constexpr qsizetype kCharactersPerQuestion = 160;

// Appends the text as GIFT's "[html]" text, made in html, a buffer kept between calls.
void appendGiftHtml(QString& out, QStringView text, QString& html) {
    html.resize(0);
    appendPlainTextAsHtml(html, text);
    // A leading "%" would read as a weight, a leading "[html]" or any word in brackets as the
    // text's format: their first character goes as an entity, which the text shows as ever.
    if (html.startsWith(u'%')) html.replace(0, 1, QStringLiteral("&#37;"));
    if (startsWithFormatName(html)) html.replace(0, 1, QStringLiteral("&#91;"));
    appendGiftEscaped(out, html);
}

// The name the learning platform lists the question under: its first line.
void appendQuestionName(QString& out, const Frage& question, int number) {
    const QStringView name = QStringView(question.FZ1).left(kNameLength);
    if (name.isEmpty()) {
        appendGiftEscaped(out, QStringLiteral("Frage %1").arg(number));
    } else {
        appendGiftEscaped(out, name);
    }
}

}  // namespace

ExportedQuestions writeGift(const QuestionSet& set) {
    ExportedQuestions result;
    TextFileWriter file(expectedFileSize(set, kCharactersPerQuestion));
    // Each line is made in one buffer kept from line to line, then written.
    QString out;
    const auto endLine = [&file, &out] {
        file.addLine(out);
        out.resize(0);
    };
    out.append(u"// ").append(topicNote(set.topic));
    endLine();
    out.append(u"// ").append(authorNote(set.author));
    endLine();
    if (!set.topic.isEmpty()) {
        out.append(u"$CATEGORY: ").append(categoryForTopic(set.topic));
        endLine();
    }
    endLine();
    QString html;
    int number = 0;
    for (const Frage& question : set.questions) {
        const std::optional<WritableQuestion> writable =
            writableQuestion(question, ++number, result.findings);
        if (!writable) continue;
        reportWhatThePlatformRefuses(*writable, number, result.findings);
        out.append(u"// Frage ").append(QString::number(number));
        endLine();
        out.append(u"// ").append(prizeRangeNote(question));
        endLine();
        out.append(u"::");
        appendQuestionName(out, question, number);
        out.append(u"::[html]");
        appendGiftHtml(out, writable->text, html);
        out.append(u" {");
        endLine();
        for (const ExchangeAnswer& answer : writable->answers) {
            out.append(u'\t').append(answer.right ? u'=' : u'~');
            appendGiftHtml(out, answer.text, html);
            endLine();
        }
        file.addLine(u"}");
        endLine();
        ++result.written;
    }
    result.bytes = file.take();
    return result;
}

}  // namespace exchange
