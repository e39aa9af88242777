/*
 * Turns a question set into GIFT text: two note comments, a category line when there is a topic,
 * then a block for each question that writableQuestion accepts. Text is made HTML first and
 * GIFT-escaped last, and the collected lines are encoded in one go at the end.
 */
#include "questions/exchange/exchange_question.h"
#include "questions/exchange/gift_format.h"
#include "questions/exchange/html_text.h"
#include "questions/exchange/text_file.h"

namespace exchange {

namespace {

constexpr qsizetype kNameLength = 60;

QString giftHtml(QStringView text) {
    // The "%" is replaced after the HTML step; done before it, the "&" of "&#37;" would itself
    // become "&amp;".
    QString html = plainTextToHtml(text);
    // A leading "%" would read as a weight.
    if (html.startsWith(u'%')) html.replace(0, 1, QStringLiteral("&#37;"));
    return giftEscaped(html);
}

// The name the learning platform lists the question under: its first line.
QString questionName(const Frage& question, int number) {
    // Cut before escaping, so that the cut cannot fall inside an escape sequence.
    const QString name = question.FZ1.left(kNameLength);
    return giftEscaped(name.isEmpty() ? QStringLiteral("Frage %1").arg(number) : name);
}

}  // namespace

ExportedQuestions writeGift(const QuestionSet& set) {
    ExportedQuestions result;
    QStringList lines;
    lines << QStringLiteral("// ") + topicNote(set.topic)
          << QStringLiteral("// ") + authorNote(set.author);
    if (!set.topic.isEmpty()) lines << QStringLiteral("$CATEGORY: ") + categoryForTopic(set.topic);
    lines << QString();
    int number = 0;
    for (const Frage& question : set.questions) {
        // The number goes up even when the question is then left out, so it stays the position in
        // the set.
        const std::optional<WritableQuestion> writable =
            writableQuestion(question, ++number, result.findings);
        if (!writable) continue;
        reportWhatThePlatformRefuses(*writable, number, result.findings);
        lines << QStringLiteral("// Frage %1").arg(number)
              << QStringLiteral("// ") + prizeRangeNote(question);
        // Both values go into one arg() call: a "%2" inside a question's name is then not taken
        // for the placeholder.
        lines << QStringLiteral("::%1::[html]%2 {")
                     .arg(questionName(question, number), giftHtml(writable->text));
        for (const ExchangeAnswer& answer : writable->answers) {
            lines << u'\t' + QChar(answer.right ? u'=' : u'~') + giftHtml(answer.text);
        }
        lines << QStringLiteral("}") << QString();
    }
    result.bytes = encodeTextFile(lines);
    return result;
}

}  // namespace exchange
