/*
 * Reads GIFT text into the question set in two passes over each question. GiftReader first sorts
 * the lines into blocks parted by blank lines, taking notes and the category out on the way. Each
 * finished block is then cut at its unescaped marks into name, format, text and braces, and goes
 * to the collector as a question or as a skip with its reason. Escapes stay in place through all
 * the cutting and go only when a piece becomes plain text, since an escaped mark would otherwise
 * look like a real one. A reader serves one file, because its question number and topic flag run
 * through the whole of it.
 */
#include <QRegularExpression>
#include <cstdint>

#include "questions/exchange/gift_format.h"
#include "questions/exchange/html_text.h"
#include "questions/exchange/text_file.h"
#include "questions/question_text.h"

namespace exchange {

namespace {

// Without the backslash, which giftUnescaped tests for separately.
constexpr QStringView kEscapable = u"~=#{}:";

// A question's lines between blank lines, without its comments.
struct Block {
    // Where the first line of the question itself stands, counted from 1; comments above it do not
    // count.
    int line = 0;
    QStringList lines;
    std::optional<PrizeRange> prizeRange;
};

// Where what first stands in text at or after from, outside an escape.
qsizetype findUnescaped(QStringView text, QStringView what, qsizetype from = 0) {
    // A backslash hides the character after it: in "a\=b=" a search for "=" passes index 2 and
    // returns 4.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
        } else if (text.sliced(i).startsWith(what)) {
            return i;
        }
    }
    return -1;
}

QString trimmed(QStringView text) {
    return trimmedText(text).toString();
}

struct Answer {
    QChar marker;
    // Empty when the answer carries no "%…%"; the marker alone then decides.
    std::optional<double> weight;
    QString text;  // still escaped
};

// The answers between the braces, each from its "=" or "~" to the next; feedback after an
// unescaped "#" is left out.
std::vector<Answer> splitAnswers(QStringView answers) {
    // The text has to begin with a marker, which readAnswers checks before the call. "=Bonn
    // ~%-50%Ulm#no" gives "=" with "Bonn " and no weight, then "~" with weight -50 and "Ulm".
    std::vector<Answer> result;
    qsizetype start = 0;
    while (start < answers.size()) {
        qsizetype end = start + 1;
        while (end < answers.size()) {
            const QChar c = answers[end];
            if (c == u'\\') {
                end += 2;
                continue;
            }
            if (c == u'=' || c == u'~') break;
            ++end;
        }
        // A backslash as the last character moves end one past the text, and sliced must not reach
        // beyond it.
        end = std::min(end, answers.size());
        QStringView body = answers.sliced(start + 1, end - start - 1);
        const qsizetype feedback = findUnescaped(body, u"#");
        if (feedback >= 0) body = body.first(feedback);
        Answer answer{answers[start], std::nullopt, QString()};
        const QStringView left = trimmedText(body);
        const qsizetype weightEnd = left.startsWith(u'%') ? left.indexOf(u'%', 1) : -1;
        if (weightEnd > 0) {
            bool ok = false;
            const double weight = left.sliced(1, weightEnd - 1).toDouble(&ok);
            // A weight that is no number becomes -1, a penalty, so the answer counts as wrong.
            answer.weight = ok ? weight : -1.0;
            body = left.sliced(weightEnd + 1);
        }
        answer.text = body.toString();
        result.push_back(std::move(answer));
        start = end;
    }
    return result;
}

const QRegularExpression& formatMarker() {
    // Takes any word of 1 to 12 letters rather than a list of known formats. The writer asks the
    // same pattern through startsWithFormatName, so both sides agree on what needs protecting.
    static const QRegularExpression marker(QStringLiteral(R"(\[([a-z]{1,12})\])"),
                                           QRegularExpression::CaseInsensitiveOption);
    return marker;
}

class GiftReader {
  public:
    explicit GiftReader(ImportedQuestions& result) : collector_(result), result_(result) {}

    void read(const QByteArray& bytes) {
        const QStringList lines = splitLines(decodeTextFile(bytes, collector_));
        Block block;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = trimmed(lines[i]);
            const int number = static_cast<int>(i) + 1;
            if (line.isEmpty()) {
                finishBlock(block);
            } else if (line.startsWith(u"//")) {
                // A comment does not end the block, so a range note counts for the question whose
                // lines it touches.
                readComment(QStringView(line).sliced(2), block);
            } else if (line.startsWith(u"$CATEGORY:", Qt::CaseInsensitive)) {
                // A topic from a note wins over a category, and of several categories the first
                // that yields a topic stays.
                if (!topicFromNote_ && result_.set.topic.isEmpty()) {
                    result_.set.topic = topicOfCategory(QStringView(line).sliced(10));
                }
            } else {
                if (block.lines.isEmpty()) block.line = number;
                // The line goes in untrimmed; trimming served only to tell its kind.
                block.lines << lines[i];
            }
        }
        // The last question may end with the file instead of a blank line. It has to be in before
        // finish, which warns for all questions together.
        finishBlock(block);
        collector_.finish();
    }

  private:
    void readComment(QStringView comment, Block& block) {
        if (const std::optional<PrizeRange> range = readPrizeRangeNote(comment)) {
            block.prizeRange = range;
            return;
        }
        readSetNote(comment, result_.set, topicFromNote_);
    }

    void finishBlock(Block& block) {
        if (!block.lines.isEmpty()) readQuestion(block);
        // Also resets a block without question lines, so a range note followed by a blank line
        // does not reach the next question.
        block = Block{};
    }

    QString plainText(QStringView escaped) const {
        // Escapes go before the HTML is read: "&\#9;" has to become "&#9;" to be an entity. HTML
        // is not trimmed afterwards, as its outer blanks may be the text's own.
        const QString text = giftUnescaped(escaped);
        return html_ ? htmlToPlainText(text) : trimmed(text);
    }

    void readQuestion(const Block& block) {
        // Counted before any check, so a skipped question still takes its number and later ones
        // keep their place in the file.
        const int number = ++questionNumber_;
        const QString text = block.lines.join(u'\n');
        const QStringView all(text);
        // The distance between the two views' starts is the count of leading blanks, as
        // trimmedText returns a part of the same text.
        qsizetype position = trimmedText(all).data() - all.data();
        if (all.sliced(position).startsWith(u"::")) {
            const qsizetype nameEnd = findUnescaped(all, u"::", position + 2);
            if (nameEnd < 0) {
                collector_.skip(number, block.line,
                                QStringLiteral("der Name ist nicht mit :: beendet"));
                return;
            }
            position = nameEnd + 2;
        }
        while (position < all.size() && all[position].isSpace()) ++position;
        // Set anew for each question; plainText reads it for the text and later for the answers
        // too.
        html_ = false;
        // A word in brackets before the text names its format; only HTML needs reading apart.
        const QRegularExpressionMatch format =
            formatMarker().match(all, position, QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchorAtOffsetMatchOption);
        if (format.hasMatch()) {
            // Other format words are dropped and their text is read as plain.
            html_ = format.capturedView(1).compare(u"html", Qt::CaseInsensitive) == 0;
            position = format.capturedEnd(0);
        }
        const qsizetype open = findUnescaped(all, u"{", position);
        if (open < 0) {
            collector_.skip(number, block.line, QStringLiteral("sie hat keine Antworten in { }"));
            return;
        }
        const qsizetype close = findUnescaped(all, u"}", open + 1);
        if (close < 0) {
            collector_.skip(number, block.line,
                            QStringLiteral("die Klammer } nach den Antworten fehlt"));
            return;
        }
        if (!trimmedText(all.sliced(close + 1)).isEmpty()) {
            // Braces after the text are most likely the next question, with no blank line
            // between the two.
            const bool nextQuestion = findUnescaped(all, u"{", close + 1) >= 0;
            collector_.skip(number, block.line,
                            nextQuestion ? QStringLiteral("nach den Antworten folgt eine weitere "
                                                          "Frage ohne Leerzeile dazwischen; "
                                                          "Fragen trennt eine Leerzeile")
                                         : QStringLiteral("eine Lückentext-Frage (Text nach "
                                                          "den Antworten)"));
            return;
        }
        // The media are looked for up to the closing brace, so those in answers count as well. The
        // answers stay empty until readAnswers fills them.
        ExchangeQuestion question{
            number,
            block.line,
            plainText(all.sliced(position, open - position)),
            {},
            block.prizeRange,
            html_ ? mediaIn(all.sliced(position, close - position)) : QStringList(),
            html_};
        const std::optional<QString> problem =
            readAnswers(all.sliced(open + 1, close - open - 1), question);
        if (problem) {
            collector_.skip(number, block.line, *problem);
        } else {
            collector_.take(question);
        }
    }

    // Fills the answers of a multiple-choice question, or tells what kind the braces hold.
    std::optional<QString> readAnswers(QStringView braces, ExchangeQuestion& question) const {
        // Has to go first: "{####Well done}" is then empty and a free-text question, where the "#"
        // test below would take it for a numeric one.
        const qsizetype generalFeedback = findUnescaped(braces, u"####");
        if (generalFeedback >= 0) braces = braces.first(generalFeedback);
        braces = trimmedText(braces);
        if (braces.isEmpty()) return QStringLiteral("eine Freitext-Frage");
        if (braces.startsWith(u'#')) return QStringLiteral("eine Zahlen-Frage");
        // Feedback may follow the truth value: "{T#no#yes}" leaves "T".
        const qsizetype feedback = findUnescaped(braces, u"#");
        const QString first = trimmed(feedback < 0 ? braces : braces.first(feedback)).toUpper();
        if (first == u"T" || first == u"F" || first == u"TRUE" || first == u"FALSE") {
            return QStringLiteral("eine Wahr/Falsch-Frage");
        }
        if (braces[0] != u'=' && braces[0] != u'~') {
            return QStringLiteral("die Antworten beginnen nicht mit = oder ~");
        }
        bool anyWrong = false;
        for (const Answer& answer : splitAnswers(braces)) {
            if (findUnescaped(answer.text, u"->") >= 0)
                return QStringLiteral("eine Zuordnungsfrage");
            bool right = answer.marker == u'=';
            if (answer.weight) {
                // A weight overrules the marker: "~%100%" is right and "=%0%" wrong. A part of the
                // points ends the whole question, not just this answer.
                const std::optional<bool> weightedRight = rightByPercentage(*answer.weight);
                if (!weightedRight) return partialCreditReason();
                right = *weightedRight;
            }
            // Goes by the marker, not by the result: "~%100%A ~%0%B" is multiple choice, while "=A
            // =B" lists accepted spellings.
            anyWrong = anyWrong || answer.marker == u'~';
            question.answers.push_back(ExchangeAnswer{plainText(answer.text), right});
        }
        if (!anyWrong) return QStringLiteral("eine Kurzantwort-Frage (nur Antworten mit =)");
        return std::nullopt;
    }

    QuestionCollector collector_;
    ImportedQuestions& result_;
    int questionNumber_ = 0;
    bool topicFromNote_ = false;
    bool html_ = false;
};

}  // namespace

bool startsWithFormatName(QStringView text) {
    // The bracket test spares most texts the regular expression.
    return text.startsWith(u'[') && formatMarker()
                                        .match(text, 0, QRegularExpression::NormalMatch,
                                               QRegularExpression::AnchorAtOffsetMatchOption)
                                        .hasMatch();
}

QString giftUnescaped(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // An escape is consumed as a pair, so "\\n" gives a backslash and an "n", not a line
        // break. A backslash before any other character, or at the very end, stays in the text.
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (kEscapable.contains(next) || next == u'\\') {
                plain += next;
                ++i;
                continue;
            }
            if (next == u'n') {
                plain += u'\n';
                ++i;
                continue;
            }
        }
        plain += c;
    }
    return plain;
}

ImportedQuestions readGift(const QByteArray& bytes) {
    ImportedQuestions result;
    GiftReader(result).read(bytes);
    return result;
}

}  // namespace exchange
