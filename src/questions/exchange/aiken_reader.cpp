/*
 * Reads Aiken text line by line and hands each complete question to a QuestionCollector, which
 * checks and stores it. The reader is a small state machine: between questions, inside one
 * (started), or passing over the rest of a broken one (skipping_). An ANSWER line completes a
 * question, while a blank line or the end of the text inside one reports it as unfinished. One bad
 * question therefore costs only itself, and reading goes on with the next.
 */
#include <QRegularExpression>

#include "questions/exchange/aiken_format.h"
#include "questions/exchange/exchange_question.h"
#include "questions/exchange/text_file.h"
#include "questions/question_text.h"

namespace exchange {

namespace {

class AikenReader {
  public:
    explicit AikenReader(ImportedQuestions& result) : collector_(result) {}

    void read(const QByteArray& bytes) {
        const QStringList lines = splitLines(decodeTextFile(bytes, collector_));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            readLine(trimmedText(lines[i]).toString(), static_cast<int>(i) + 1);
        }
        if (started() && !skipping_) unfinished();
        collector_.finish();
    }

  private:
    bool started() const { return !question_.text.isEmpty() || !letters_.isEmpty(); }

    // The order of the tests matters. Outside a question the first line that is not blank becomes
    // the question text, whatever it looks like; only later lines are tested as ANSWER or answer
    // lines.
    void readLine(const QString& line, int number) {
        // The text is optional, so "A." alone is an answer with empty text, but "A.Text" without a
        // blank is no answer line.
        static const QRegularExpression answerLine(QStringLiteral(R"(^([A-Z])[.)](?:\s+(.*))?$)"));
        static const QRegularExpression rightLine(QStringLiteral(R"(^ANSWER:\s*(.*)$)"));
        if (skipping_) {
            // The rest of a broken question ends with its ANSWER line or a blank line.
            skipping_ = !line.isEmpty() && !rightLine.match(line).hasMatch();
            return;
        }
        if (line.isEmpty()) {
            if (started()) unfinished();
            return;
        }
        if (!started()) {
            // The no-break space our writer puts before a question that looks like an answer.
            const bool guarded = line.startsWith(QChar(kNoBreakSpace)) &&
                                 looksLikeAnswerLine(QStringView(line).sliced(1));
            question_ = ExchangeQuestion{
                ++questionNumber_, number, guarded ? line.mid(1) : line, {}, std::nullopt, {}};
            return;
        }
        if (const QRegularExpressionMatch right = rightLine.match(line); right.hasMatch()) {
            finish(right.captured(1).trimmed());
            return;
        }
        if (const QRegularExpressionMatch answer = answerLine.match(line); answer.hasMatch()) {
            // letters_ grows in step with question_.answers, so a letter's position in it is the
            // index of its answer.
            letters_ += answer.captured(1);
            question_.answers.push_back(ExchangeAnswer{answer.captured(2), false});
            return;
        }
        // Only before the first answer can a plain line belong to the question; after it, such a
        // line breaks the question.
        if (letters_.isEmpty()) {
            // The question goes on in this line.
            question_.text += u'\n' + line;
            return;
        }
        collector_.skip(question_.number, number,
                        QStringLiteral("die Zeile „%1“ ist weder Antwort noch ANSWER-Zeile")
                            .arg(line.left(40)));
        reset();
        // Set after reset(), which clears it.
        skipping_ = true;
    }

    void finish(const QString& letter) {
        // The length test is needed because indexOf finds an empty string at 0 and "AB" at 0 in
        // "ABCD". With letters "ABCD", "C" gives 2, the third answer.
        const qsizetype right = letter.size() == 1 ? letters_.indexOf(letter) : -1;
        if (right < 0) {
            collector_.skip(
                question_.number, question_.line,
                QStringLiteral("die richtige Antwort „%1“ gibt es nicht").arg(letter.left(10)));
        } else {
            question_.answers[static_cast<std::size_t>(right)].right = true;
            collector_.take(question_);
        }
        reset();
    }

    void unfinished() {
        collector_.skip(question_.number, question_.line,
                        QStringLiteral("die Zeile „ANSWER: …“ fehlt"));
        reset();
    }

    // questionNumber_ stays as it is, so skipped questions keep their place in the numbering.
    void reset() {
        question_ = ExchangeQuestion{};
        letters_.clear();
        skipping_ = false;
    }

    QuestionCollector collector_;
    ExchangeQuestion question_;
    QString letters_;
    int questionNumber_ = 0;
    bool skipping_ = false;
};

}  // namespace

bool looksLikeAnswerLine(QStringView line) {
    return line.size() >= 3 && line[0] >= u'A' && line[0] <= u'Z' &&
           (line[1] == u'.' || line[1] == u')') && line[2].isSpace();
}

ImportedQuestions readAiken(const QByteArray& bytes) {
    ImportedQuestions result;
    AikenReader(result).read(bytes);
    return result;
}

}  // namespace exchange
