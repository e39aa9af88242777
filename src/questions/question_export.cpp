#include "questions/question_export.h"

#include <algorithm>

#include "platform/atomic_writer.h"
#include "questions/question_text.h"

namespace {

constexpr qsizetype kExportAnswerLength = 200;
constexpr int kNumberDigits = 5;
constexpr int kVersion5LinesPerQuestion = 20;
constexpr char16_t kRightMarker = u'1';

// Entries beyond the store do not exist, whatever the count says.
int lastPosition(const QuestionData& data) {
    return std::clamp(data.questionCount, 0, QuestionTable::kSize);
}

QString quotedField(const QString& text) {
    QString field = text;
    field.replace(u'"', QStringLiteral("\"\""));
    return field;
}

QStringList exportAnswers(const Answers& answers) {
    QStringList texts;
    for (const int position : exportAnswerOrder(answers)) {
        texts << exportAnswerText(answers[position]);
    }
    return texts;
}

void appendVersion5Block(QStringList& lines, int position, const Frage& question) {
    const QChar tab = u'\t';
    lines << QStringLiteral("###") + exportNumber(position) + tab + QString::number(question.Min) +
                 tab + QString::number(question.Max) + tab + QStringLiteral("Kategorie");
    lines << question.FZ1 << question.FZ2 << question.FZ3 << QString();
    // Each answer takes three lines; three more empty lines close the block.
    for (const QString& answer : exportAnswers(question.Antwort)) {
        lines << answer << QString() << QString();
    }
    lines << QString() << QString() << QString();
}

}  // namespace

QString exportAnswerText(const QString& answer) {
    return LineBreaksToSpaces(answer.mid(1, kExportAnswerLength));
}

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
        if (k != right) order[next++] = k;
    }
    return order;
}

QString exportNumber(int number) {
    return QString::number(number).rightJustified(kNumberDigits, u'0');
}

QString spreadsheetHeader() {
    return QStringLiteral(R"("Nr.";"Min";"Max";"Frage";"Antw-A";"Antw-B";"Antw-C";"Antw-D")");
}

QString spreadsheetLine(int runningNumber, const Frage& question) {
    QStringList fields;
    fields << exportNumber(runningNumber) << QString::number(question.Min)
           << QString::number(question.Max)
           << question.FZ1 + u' ' + question.FZ2 + u' ' + question.FZ3;
    fields << exportAnswers(question.Antwort);
    for (QString& field : fields) field = quotedField(field);
    return u'"' + fields.join(QStringLiteral("\";\"")) + u'"';
}

QStringList spreadsheetLines(const QuestionData& data) {
    QStringList lines{spreadsheetHeader()};
    int runningNumber = 0;
    for (int position = 1; position <= lastPosition(data); ++position) {
        const Frage& question = data.questionStore.at(position);
        if (question.Min > question.Max) continue;
        lines << spreadsheetLine(++runningNumber, question);
    }
    return lines;
}

QByteArray spreadsheetFile(const QStringList& lines) {
    platform::LineWriter writer;
    for (const QString& line : lines) writer.writeLine(line);
    return writer.bytes();
}

QStringList version5Lines(const QuestionData& data) {
    QStringList lines;
    const int last = lastPosition(data);
    lines.reserve(5 + qsizetype{last} * kVersion5LinesPerQuestion);
    lines << QString::fromLatin1(kVersion5Marker) << data.topic << data.author << QString()
          << QString();
    for (int position = 1; position <= last; ++position) {
        appendVersion5Block(lines, position, data.questionStore.at(position));
    }
    return lines;
}
