/*
 * Turns the question store into lines of text and hands them one by one to a sink, as a quoted
 * spreadsheet table or as fixed blocks of the version-5 layout. Both writers walk the positions
 * from 1 to the clamped question count and share one answer order and one way of cleaning answer
 * text. They build changing lines in a buffer that is overwritten for the next line, so a sink
 * must copy whatever it wants to keep.
 */
#include "questions/question_export.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr qsizetype kExportAnswerLength = 200;
constexpr int kNumberDigits = 5;
// Room for the 11 characters of -2147483648, so the conversion of a 32-bit int cannot run out of
// buffer.
constexpr int kLongestNumber = 12;
constexpr char16_t kRightMarker = u'1';

// Entries beyond the store do not exist, whatever the count says.
int lastPosition(const QuestionData& data) {
    // A negative count becomes 0, and the loops that start at 1 then write no entry.
    return std::clamp(data.questionCount, 0, QuestionTable::kSize);
}

// The digits are a minimum width: 42 with five digits becomes 00042, while a longer number makes
// the zero count negative and is written whole.
void appendNumber(QString& out, int number, int digits = 0) {
    char buffer[kLongestNumber];
    const auto end = std::to_chars(buffer, buffer + kLongestNumber, number).ptr;
    for (qsizetype zeros = digits - (end - buffer); zeros > 0; --zeros) out.append(u'0');
    out.append(QLatin1StringView(buffer, end - buffer));
}

// Appends text; in a spreadsheet field a double quote is doubled, so it reads back as it stands.
void appendText(QString& out, QStringView text, bool inField) {
    if (!inField) {
        out.append(text);
        return;
    }
    // Each round copies up to and including the next quote and adds a second one: a"b gives a""
    // first, then the rest, b.
    for (qsizetype quote = text.indexOf(u'"'); quote >= 0; quote = text.indexOf(u'"')) {
        out.append(text.first(quote + 1)).append(u'"');
        text = text.sliced(quote + 1);
    }
    out.append(text);
}

// The first CR LF of the text, found by its CR: most answers hold none.
qsizetype lineBreakIn(QStringView text) {
    // A CR without an LF behind it is passed over and stays in the text.
    for (qsizetype cr = text.indexOf(u'\r'); cr >= 0; cr = text.indexOf(u'\r', cr + 1)) {
        if (cr + 1 < text.size() && text[cr + 1] == u'\n') return cr;
    }
    return -1;
}

void appendExportAnswer(QString& out, const QString& answer, bool inField) {
    // The cut comes before the breaks are replaced, so a CR LF uses up two of the 200 units but
    // yields one blank. An empty answer gives an empty view here, as mid accepts a start beyond
    // the end.
    QStringView rest = QStringView(answer).mid(1, kExportAnswerLength);
    for (qsizetype lineBreak = lineBreakIn(rest); lineBreak >= 0; lineBreak = lineBreakIn(rest)) {
        appendText(out, rest.first(lineBreak), inField);
        out.append(u' ');
        rest = rest.sliced(lineBreak + 2);
    }
    appendText(out, rest, inField);
}

// The fields in double quotes, separated by ";"; numbers hold no quote to double.
void appendSpreadsheetLine(QString& line, int runningNumber, const Frage& question) {
    line.append(u'"');
    appendNumber(line, runningNumber, kNumberDigits);
    line.append(u"\";\"");
    appendNumber(line, question.Min);
    line.append(u"\";\"");
    appendNumber(line, question.Max);
    line.append(u"\";\"");
    appendText(line, question.FZ1, true);
    line.append(u' ');
    appendText(line, question.FZ2, true);
    line.append(u' ');
    appendText(line, question.FZ3, true);
    for (const int position : exportAnswerOrder(question.Antwort)) {
        line.append(u"\";\"");
        appendExportAnswer(line, question.Antwort[position], true);
    }
    line.append(u'"');
}

// A block is 20 lines whatever the texts hold: the number line, three question lines, an empty
// one, four times three for the answers and three to close.
void writeVersion5Block(QString& line, const LineSink& sink, int position, const Frage& question) {
    line.resize(0);
    line.append(u"###");
    appendNumber(line, position, kNumberDigits);
    line.append(u'\t');
    appendNumber(line, question.Min);
    line.append(u'\t');
    appendNumber(line, question.Max);
    line.append(u"\tKategorie");
    sink(line);
    sink(question.FZ1);
    sink(question.FZ2);
    sink(question.FZ3);
    sink({});
    // Each answer takes three lines; three more empty lines close the block.
    for (const int k : exportAnswerOrder(question.Antwort)) {
        line.resize(0);
        appendExportAnswer(line, question.Antwort[k], false);
        sink(line);
        sink({});
        sink({});
    }
    sink({});
    sink({});
    sink({});
}

}  // namespace

QString exportAnswerText(const QString& answer) {
    QString text;
    appendExportAnswer(text, answer, false);
    return text;
}

// With the first "1" at answer 3 the order is 3, 1, 2, 4; without any marker it is 1, 2, 3, 4.
std::array<int, Answers::kCount> exportAnswerOrder(const Answers& answers) {
    int right = 1;
    for (int k = 1; k <= Answers::kCount; ++k) {
        if (answers[k].startsWith(kRightMarker)) {
            right = k;
            break;
        }
    }
    std::array<int, Answers::kCount> order{};
    order[0] = right;
    int next = 1;
    for (int k = 1; k <= Answers::kCount; ++k) {
        // Exactly one position is skipped, so next stays within the array.
        if (k != right) order[next++] = k;
    }
    return order;
}

QString spreadsheetHeader() {
    return QStringLiteral(R"("Nr.";"Min";"Max";"Frage";"Antw-A";"Antw-B";"Antw-C";"Antw-D")");
}

QString spreadsheetLine(int runningNumber, const Frage& question) {
    QString line;
    appendSpreadsheetLine(line, runningNumber, question);
    return line;
}

void writeSpreadsheetLines(const QuestionData& data, const LineSink& sink) {
    sink(spreadsheetHeader());
    QString line;
    int runningNumber = 0;
    for (int position = 1; position <= lastPosition(data); ++position) {
        const Frage& question = data.questionStore.at(position);
        // Skipped before the running number is raised, so the numbers have no gaps: if position 2
        // is left out, position 3 gets number 2.
        if (question.Min > question.Max) continue;
        line.resize(0);
        appendSpreadsheetLine(line, ++runningNumber, question);
        sink(line);
    }
}

void writeVersion5Lines(const QuestionData& data, const LineSink& sink) {
    static const QString marker = QString::fromLatin1(kVersion5Marker);
    sink(marker);
    sink(data.topic);
    sink(data.author);
    sink({});
    sink({});
    QString line;
    for (int position = 1; position <= lastPosition(data); ++position) {
        // The block carries the store position itself, not a running number.
        writeVersion5Block(line, sink, position, data.questionStore.at(position));
    }
}
