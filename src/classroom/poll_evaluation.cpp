/*
 * Turns poll records into a semicolon-separated table with a header line and one row per record,
 * in the order given. evaluationFile only passes the lines of evaluationLines through a
 * LineWriter, so a change to the rows reaches both.
 */
#include "classroom/poll_evaluation.h"

#include <numeric>

#include "platform/atomic_writer.h"

namespace classroom {

namespace {

QString quoted(QString text) {
    // The question's lines become one; a quote is doubled so a spreadsheet reads it back.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QString shareRight(const PollRecord& record) {
    const int total = std::accumulate(record.counts.begin(), record.counts.end(), 0);
    // Must come before the division below, which a total of 0 would break.
    if (!record.right || total == 0) return {};
    const int right = record.counts[static_cast<std::size_t>(*record.right)];
    // Rounds to the nearest whole percent without floating point: 2 right of 3 give (400 + 3) / 6
    // = 67.
    return QString::number((200 * right + total) / (2 * total)) + QStringLiteral(" %");
}

}  // namespace

QStringList evaluationLines(const std::vector<PollRecord>& records) {
    QStringList lines{QStringLiteral("Frage;A;B;C;D;Anteil richtig")};
    for (const PollRecord& record : records) {
        QStringList fields{quoted(record.question)};
        for (const int count : record.counts) fields << QString::number(count);
        fields << shareRight(record);
        lines << fields.join(u';');
    }
    return lines;
}

QByteArray evaluationFile(const std::vector<PollRecord>& records) {
    platform::LineWriter writer;
    for (const QString& line : evaluationLines(records)) writer.writeLine(line);
    return writer.bytes();
}

}  // namespace classroom
