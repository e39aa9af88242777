#include "questions/exchange/exchange_question.h"
#include "questions/exchange/gift_format.h"
#include "questions/exchange/html_text.h"
#include "questions/exchange/text_file.h"

namespace exchange {

namespace {

constexpr qsizetype kNameLength = 60;
// What a question's lines add to its texts: comments, name, markers, line ends.
constexpr qsizetype kCharactersPerQuestion = 160;

// What GIFT's "[html]" text writes for the plain character text[i] where it does not stand as
// it is: its HTML, and GIFT's escape for "\ ~ = # { } :", the "#" of a numeric entity too.
std::optional<QByteArrayView> giftHtmlFor(QStringView text, qsizetype i) {
    const char16_t c = text[i].unicode();
    if (const std::optional<QByteArrayView> escape = giftEscapeFor(c)) return escape;
    switch (c) {
        case u'\t':
            return "&\\#9;";
        case u'\r':
            return "&\\#13;";
        case u'\f':
            return "&\\#12;";
        default:
            // The rest of HTML's markup holds nothing GIFT escapes.
            return htmlFor(text, i);
    }
}

// Writes the text as GIFT's "[html]" text.
void addGiftHtml(TextFileWriter& file, QStringView text) {
    // A leading "%" would read as a weight, a leading "[html]" or any word in brackets as the
    // text's format: their first character goes as an entity, which the text shows as ever.
    const bool firstAsEntity = text.startsWith(u'%') || startsWithFormatName(text);
    file.add(text, [text, firstAsEntity](qsizetype i) -> std::optional<QByteArrayView> {
        if (i == 0 && firstAsEntity) return text[0] == u'%' ? "&\\#37;" : "&\\#91;";
        return giftHtmlFor(text, i);
    });
}

void addGiftEscaped(TextFileWriter& file, QStringView text) {
    file.add(text, [text](qsizetype i) { return giftEscapeFor(text[i].unicode()); });
}

// The name the learning platform lists the question under: its first line.
void addQuestionName(TextFileWriter& file, const Frage& question, int number) {
    const QStringView name = QStringView(question.FZ1).left(kNameLength);
    if (name.isEmpty()) {
        addGiftEscaped(file, QStringLiteral("Frage %1").arg(number));
    } else {
        addGiftEscaped(file, name);
    }
}

}  // namespace

ExportedQuestions writeGift(const QuestionSet& set) {
    ExportedQuestions result;
    TextFileWriter file(expectedFileSize(set, kCharactersPerQuestion));
    file.addAscii("// ");
    file.addLine(topicNote(set.topic));
    file.addAscii("// ");
    file.addLine(authorNote(set.author));
    if (!set.topic.isEmpty()) {
        file.addAscii("$CATEGORY: ");
        file.addLine(categoryForTopic(set.topic));
    }
    file.endLine();
    WritableQuestion writable;
    int number = 0;
    for (const Frage& question : set.questions) {
        if (!makeWritable(question, ++number, result.findings, writable)) continue;
        reportWhatThePlatformRefuses(writable, number, result.findings);
        file.addAscii("// Frage ");
        file.addNumber(number);
        file.endLine();
        file.addAscii("// ");
        file.addAscii(PrizeRangeNote(question).text());
        file.endLine();
        file.addAscii("::");
        addQuestionName(file, question, number);
        file.addAscii("::[html]");
        addGiftHtml(file, writable.text);
        file.addAscii(" {");
        file.endLine();
        for (const ExchangeAnswer& answer : writable.answers) {
            file.addAscii(answer.right ? "\t=" : "\t~");
            addGiftHtml(file, answer.text);
            file.endLine();
        }
        file.addAscii("}");
        file.endLine();
        file.endLine();
        ++result.written;
    }
    result.bytes = file.take();
    return result;
}

}  // namespace exchange
