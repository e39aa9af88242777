/*
 * Holds what the exchange formats share on the way between their own texts and the game's Frage
 * records. For import, a reader gives each ExchangeQuestion to QuestionCollector::take, which
 * either stores a Frage or reports why it was skipped; finish then sums up the questions without a
 * prize range. For export, makeWritable turns a Frage back into plain text and answers. The notes
 * carry topic, author and prize range through formats that have no place for them, so each note's
 * writer and its reading pattern must change together.
 */
#include "questions/exchange/exchange_question.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "questions/key_values.h"
#include "questions/question_text.h"

namespace exchange {

namespace {

using questions::check::Finding;
using questions::check::Severity;

constexpr int kQuestionLines = 3;
// The main reader keeps this much of an answer's value, its marker included.
constexpr qsizetype kLongestAnswerText = kAnswerLength - 1;
// The most question numbers a finding lists before it ends in "…".
constexpr qsizetype kListedNumbers = 10;
// The first character of a stored answer says whether it is right; its text starts at the second.
constexpr char16_t kRightMarker = u'1';
constexpr char16_t kWrongMarker = u'0';

QString trimmed(QStringView text) {
    return trimmedText(text).toString();
}

// Trimmed of line breaks and controls, but not of blanks, which are the text's own.
QStringView trimmedToBlanks(QStringView text) {
    // Covers TAB, CR and LF, all of which lie below the blank.
    const auto trimmedAway = [](QChar c) { return c.unicode() < u' '; };
    while (!text.isEmpty() && trimmedAway(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && trimmedAway(text.back())) text.chop(1);
    return text;
}

// Word-wrapped into lines of at most kQuestionLineLength characters; a word longer than a
// line is cut.
QStringList wrapped(const QString& text) {
    QStringList lines;
    QString current;
    // Splitting at blanks and dropping empty parts turns a run of blanks into one.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        QString rest = word;
        // The 1 is the blank between the words.
        if (!current.isEmpty() && current.size() + 1 + rest.size() <= kQuestionLineLength) {
            current += u' ' + rest;
            continue;
        }
        if (!current.isEmpty()) lines << current;
        // The line before is already closed here. A word of two and a half line lengths gives two
        // full lines, and its last half starts the next line, where further words may follow.
        while (rest.size() > kQuestionLineLength) {
            lines << rest.left(kQuestionLineLength);
            rest = rest.mid(kQuestionLineLength);
        }
        current = rest;
    }
    if (!current.isEmpty()) lines << current;
    return lines;
}

// The question's lines as the store holds them, or nothing when they do not fit.
std::optional<QStringList> questionLines(const QString& text, bool keepBlanks) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        // Done before measuring, so that characters trimmed away cannot make a line too long.
        lines << (keepBlanks ? trimmedToBlanks(line).toString() : trimmed(line));
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const bool fits = std::all_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.size() <= kQuestionLineLength;
    });
    // Text that fits keeps its own line breaks. Otherwise they are given up: all lines are joined
    // and wrapped anew, and if that still needs more than three lines the question cannot be
    // taken.
    if (!fits || lines.size() > kQuestionLines) {
        lines = wrapped(lines.join(u' '));
        if (lines.size() > kQuestionLines) return std::nullopt;
        // A line the reader gets back is trimmed; so is a wrapped one.
        for (QString& line : lines) line = trimmed(line);
    }
    while (lines.size() < kQuestionLines) lines << QString();
    // Padded with empty strings to exactly three, as take reads the indexes 0 to 2.
    return lines;
}

// A note is one line, whatever the text held.
QString oneLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString rightAnswerProblem(int rightCount) {
    return rightCount == 0
               ? QStringLiteral("keine Antwort ist als richtig markiert")
               : QStringLiteral("%1 Antworten sind als richtig markiert").arg(rightCount);
}

QString answerLetter(int index) {
    return QString(QChar(u'A' + index));
}

// Twelve numbers give the first ten and "…".
QString numberList(const std::vector<int>& numbers) {
    QStringList listed;
    for (std::size_t i = 0; i < numbers.size() && listed.size() < kListedNumbers; ++i) {
        listed << QString::number(numbers[i]);
    }
    if (numbers.size() > static_cast<std::size_t>(kListedNumbers)) listed << QStringLiteral("…");
    return listed.join(QStringLiteral(", "));
}

// The three question lines as one text, lines separated by "\n" and blanks at their ends
// kept; empty lines at its end are left out.
void assignQuestionText(QString& text, const Frage& question) {
    const std::array<QStringView, kQuestionLines> lines = {trimmedToBlanks(question.FZ1),
                                                           trimmedToBlanks(question.FZ2),
                                                           trimmedToBlanks(question.FZ3)};
    // Only empty lines at the end are dropped: "a", "", "b" gives "a\n\nb", while "a", "", ""
    // gives "a".
    qsizetype count = kQuestionLines;
    while (count > 0 && lines[static_cast<std::size_t>(count - 1)].isEmpty()) --count;
    // Emptied rather than replaced, so that a caller writing many questions can use the same
    // buffer again.
    text.resize(0);
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) text.append(u'\n');
        text.append(lines[static_cast<std::size_t>(i)]);
    }
}

// Both forms of an answer's line break as "\n": CR LF in memory, TAB as a file holds it (the
// designer keeps a line end after an edited answer; the question file drops it). Blanks at
// either end are the answer's own.
void assignAnswerText(QString& text, QStringView answer) {
    // Trimmed first: a line break is trimmed away whichever form it has.
    const QStringView kept = trimmedToBlanks(answer);
    // Sized for the longest case, as the loop never writes more than it reads; the truncate below
    // cuts the rest. "a\r\nb" takes 4 characters here and ends as the 3 of "a\nb". The answer must
    // not be a view into text, which is overwritten.
    text.resize(kept.size());
    QChar* write = text.data();
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // Drops only a CR that an LF follows; the LF is copied in the next round.
        if (kept[i] == u'\r' && i + 1 < kept.size() && kept[i + 1] == u'\n') continue;
        *write++ = kept[i] == u'\t' ? QChar(u'\n') : kept[i];
    }
    text.truncate(write - text.constData());
}

}  // namespace

// Writes for example "kwislaro: Min=0 Max=500" into chars_. No terminating null is added, so size_
// alone tells where the note ends. readPrizeRangeNote has to be able to read the result.
PrizeRangeNote::PrizeRangeNote(const Frage& question) {
    constexpr std::string_view kMin = "kwislaro: Min=";
    constexpr std::string_view kMax = " Max=";
    char* const end = chars_.data() + chars_.size();
    char* write = std::copy(kMin.begin(), kMin.end(), chars_.data());
    write = std::to_chars(write, end, question.Min).ptr;
    write = std::copy(kMax.begin(), kMax.end(), write);
    write = std::to_chars(write, end, question.Max).ptr;
    size_ = write - chars_.data();
}

std::optional<PrizeRange> readPrizeRangeNote(QStringView note) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*kwislaro:\s*Min=(-?\d{1,10})\s+Max=(-?\d{1,10})\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(note);
    if (!match.hasMatch()) return std::nullopt;
    bool minOk = false;
    bool maxOk = false;
    const PrizeRange range{match.capturedView(1).toInt(&minOk),
                           match.capturedView(2).toInt(&maxOk)};
    // Ten digits can still be too many for an int: 9999999999 matches the pattern, but toInt
    // fails, and the note counts as none.
    if (!minOk || !maxOk) return std::nullopt;
    return range;
}

// Takes a topic or author note into the set and leaves everything as it is for any other text.
// topicFromNote is only ever set to true here, so the caller must initialise it.
void readSetNote(QStringView note, QuestionSet& set, bool& topicFromNote) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*kwislaro:\s*(Thema|Autor)=(.*)$)"));
    const QRegularExpressionMatch match = pattern.match(note);
    if (!match.hasMatch()) return;
    if (match.capturedView(1) == u"Thema") {
        set.topic = match.captured(2);
        topicFromNote = true;
    } else {
        set.author = match.captured(2);
    }
}

// Kept to one line because the pattern in readSetNote does not match across a line feed; a topic
// holding one would not be read back.
QString topicNote(const QString& topic) {
    return QStringLiteral("kwislaro: Thema=") + oneLine(topic);
}

QString authorNote(const QString& author) {
    return QStringLiteral("kwislaro: Autor=") + oneLine(author);
}

// The tolerance absorbs rounding in a file's numbers: 99.99995 is right, 0.00005 and anything
// negative is wrong. A value between, such as 50, is neither, as the game knows no partly right
// answer.
std::optional<bool> rightByPercentage(double percentage) {
    constexpr double kFull = 100.0;
    constexpr double kTolerance = 1e-4;
    if (std::abs(percentage - kFull) < kTolerance) return true;
    if (percentage < kTolerance) return false;
    return std::nullopt;
}

QString partialCreditReason() {
    return QStringLiteral("Antworten mit Teilpunkten");
}

// Stores one Frage or reports one reason for skipping. The checks come first, so that nothing is
// stored of a question that fails one.
void QuestionCollector::take(const ExchangeQuestion& question) {
    const int rightCount =
        static_cast<int>(std::count_if(question.answers.begin(), question.answers.end(),
                                       [](const ExchangeAnswer& answer) { return answer.right; }));
    // Also protects the loop below, which reads exactly Answers::kCount answers by index.
    if (question.answers.size() != Answers::kCount) {
        skip(question.number, question.line,
             QStringLiteral("sie hat %1 Antworten statt vier").arg(question.answers.size()));
        return;
    }
    if (rightCount != 1) {
        skip(question.number, question.line, rightAnswerProblem(rightCount));
        return;
    }
    const std::optional<QStringList> lines = questionLines(question.text, question.keepsBlanks);
    if (!lines) {
        skip(question.number, question.line,
             QStringLiteral("der Fragetext passt nicht in drei Zeilen zu je %1 Zeichen")
                 .arg(kQuestionLineLength));
        return;
    }
    // Called only once the question is sure to be taken, so a skipped one gets no findings beyond
    // its reason.
    reportWhatTheGameDoesNotShow(question);
    Frage record;
    record.FZ1 = lines->at(0);
    record.FZ2 = lines->at(1);
    record.FZ3 = lines->at(2);
    const PrizeRange range = question.prizeRange.value_or(kRangeWithoutNote);
    record.Min = range.min;
    record.Max = range.max;
    record.Used = record.Min == kDisabledMin;
    // Noted after the checks, so the list holds only stored questions and finish can compare its
    // size with the set's. One summary then replaces a warning for each question.
    if (!question.prizeRange) withoutRange_.push_back(question.number);
    for (int k = 0; k < Answers::kCount; ++k) {
        const ExchangeAnswer& answer = question.answers[static_cast<std::size_t>(k)];
        // A TAB in an answer is a line break once the question file holds it.
        QString text = answer.text;
        text.replace(u'\t', u'\n');
        text = question.keepsBlanks ? trimmedToBlanks(text).toString() : trimmed(text);
        // In the question file an answer's line break is a TAB, one character.
        if (text.size() > kLongestAnswerText) {
            result_.findings.append(Finding{
                question.line, question.number, Severity::warning,
                QStringLiteral("Frage %1: Antwort %2 ist länger als %3 Zeichen und wurde gekürzt.")
                    .arg(question.number)
                    .arg(answerLetter(k))
                    .arg(kLongestAnswerText)});
            // Trimmed again, as the cut may leave a blank or a line break at the end.
            text = trimmed(QStringView(text).first(kLongestAnswerText));
        }
        // Must follow the length check: "a\nb" counts as 3 characters there but has 4 from here
        // on.
        text.replace(u'\n', QStringLiteral("\r\n"));
        // Antwort counts its answers from 1, the exchange answers from 0.
        record.Antwort[k + 1] = (answer.right ? kRightMarker : kWrongMarker) + text;
    }
    result_.set.questions.push_back(std::move(record));
}

void QuestionCollector::reportWhatTheGameDoesNotShow(const ExchangeQuestion& question) {
    if (!question.media.isEmpty()) {
        result_.findings.append(Finding{
            question.line, question.number, Severity::warning,
            QStringLiteral("Frage %1: %2 im Text fehlt im Spiel; übernommen ist nur der Text.")
                .arg(question.number)
                .arg(question.media.join(QStringLiteral(", ")))});
    }
    // Trimmed first, so breaks around the text do not count. Three breaks inside make 4 paragraphs
    // and a warning; empty lines between paragraphs count too. Text wrapped anew only because a
    // line was too long gets no finding here.
    const qsizetype paragraphs = trimmed(question.text).count(u'\n') + 1;
    if (paragraphs > kQuestionLines) {
        result_.findings.append(Finding{
            question.line, question.number, Severity::warning,
            QStringLiteral("Frage %1: der Fragetext hat %2 Absätze; er steht nun fortlaufend in "
                           "den drei Zeilen der Frage.")
                .arg(question.number)
                .arg(paragraphs)});
    }
}

void QuestionCollector::skip(int number, int line, const QString& reason) {
    result_.findings.append(
        Finding{line, number, Severity::warning,
                QStringLiteral("Frage %1 übersprungen: %2.").arg(number).arg(reason)});
}

// Question number 0 marks a finding that belongs to no single question, here and in warning.
void QuestionCollector::error(int line, const QString& text) {
    result_.findings.append(Finding{line, 0, Severity::error, text});
}

void QuestionCollector::warning(int line, const QString& text) {
    result_.findings.append(Finding{line, 0, Severity::warning, text});
}

// To be called once, after the last take, since each call adds the summary again. The wording
// depends on whether the only question, all questions or just some lack a range; in the last case
// their numbers are listed.
void QuestionCollector::finish() {
    if (withoutRange_.empty()) return;
    const QString amounts = QStringLiteral("sie gelten von 0 € bis 500.000 €");
    const QString text =
        result_.set.questions.size() == 1 && withoutRange_.size() == 1
            ? QStringLiteral("Die Frage nennt kein Min und Max; sie gilt von 0 € bis 500.000 €.")
        : withoutRange_.size() == result_.set.questions.size()
            ? QStringLiteral("Keine der %1 Fragen nennt Min und Max; %2.")
                  .arg(withoutRange_.size())
                  .arg(amounts)
            : QStringLiteral("%1 Fragen nennen kein Min und Max (Frage %2); %3.")
                  .arg(withoutRange_.size())
                  .arg(numberList(withoutRange_), amounts);
    warning(0, text);
}

// Overwrites the text and every answer of writable, so one object can serve question after
// question. On false, a finding has been added and writable, though filled, is not meant to be
// written.
bool makeWritable(const Frage& question, int number, questions::check::Findings& findings,
                  WritableQuestion& writable) {
    assignQuestionText(writable.text, question);
    int rightCount = 0;
    for (int k = 1; k <= Answers::kCount; ++k) {
        const QString& answer = question.Antwort[k];
        ExchangeAnswer& written = writable.answers[static_cast<std::size_t>(k - 1)];
        // An empty answer has no marker: it counts as wrong, and its text stays empty.
        written.right = answer.startsWith(kRightMarker);
        rightCount += written.right ? 1 : 0;
        assignAnswerText(written.text, QStringView(answer).mid(1));
    }
    if (rightCount == 1) return true;
    findings.append(Finding{0, number, Severity::warning,
                            QStringLiteral("Frage %1 nicht geschrieben: %2.")
                                .arg(number)
                                .arg(rightAnswerProblem(rightCount))});
    return false;
}

// Gathers all problems of a question into one finding. It only warns; whether the question is
// written is up to the caller.
void reportWhatThePlatformRefuses(const WritableQuestion& question, int number,
                                  questions::check::Findings& findings) {
    QStringList problems;
    if (question.text.isEmpty()) problems << QStringLiteral("sie hat keinen Fragetext");
    for (int k = 0; k < Answers::kCount; ++k) {
        if (question.answers[static_cast<std::size_t>(k)].text.isEmpty()) {
            problems << QStringLiteral("Antwort %1 ist leer").arg(answerLetter(k));
        }
    }
    if (problems.isEmpty()) return;
    findings.append(Finding{0, number, Severity::warning,
                            QStringLiteral("Frage %1: %2; so nimmt die Lernplattform sie nicht an.")
                                .arg(number)
                                .arg(problems.join(QStringLiteral(", ")))});
}

QString questionCountText(qsizetype count) {
    return count == 1 ? QStringLiteral("1 Frage") : QStringLiteral("%1 Fragen").arg(count);
}

// A single "/" separates categories, so one inside the topic is doubled: "Kunst/Musik" becomes
// "$course$/top/Kunst//Musik", which topicOfCategory turns back.
QString categoryForTopic(const QString& topic) {
    QString name = oneLine(topic);
    name.replace(u'/', QStringLiteral("//"));
    return QStringLiteral("$course$/top/") + name;
}

QString topicOfCategory(QStringView category) {
    // A "/" inside a name is written twice.
    qsizetype start = 0;
    // Looks for the start of the last name in the path. In "$course$/top/Kunst//Musik" the single
    // slashes at 8 and 12 move start to 9 and then 13; the pair at 18 and 19 is passed over, which
    // leaves "Kunst//Musik".
    for (qsizetype i = 0; i < category.size(); ++i) {
        if (category[i] != u'/') continue;
        if (i + 1 < category.size() && category[i + 1] == u'/') {
            // Steps over the second slash of the pair, which would otherwise be taken for a
            // separator.
            ++i;
        } else {
            start = i + 1;
        }
    }
    QString topic = trimmedText(category.sliced(start)).toString();
    // Only now, after the split, may the pairs become single slashes.
    topic.replace(QStringLiteral("//"), QStringLiteral("/"));
    return topic;
}

}  // namespace exchange
