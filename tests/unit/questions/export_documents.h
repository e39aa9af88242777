#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/atomic_writer.h"
#include "questions/question_export.h"
#include "questions/question_export_rich_text.h"

// The exports' lines and documents collected whole, so a test can compare what a window
// shows or a file holds with what the export writes.
namespace export_test {

inline QStringList collectedLines(const QuestionData& data,
                                  void (*write)(const QuestionData&, const LineSink&)) {
    QStringList lines;
    write(data, [&lines](QStringView line) { lines << line.toString(); });
    return lines;
}

inline QStringList spreadsheetLines(const QuestionData& data) {
    return collectedLines(data, writeSpreadsheetLines);
}

inline QStringList version5Lines(const QuestionData& data) {
    return collectedLines(data, writeVersion5Lines);
}

// The lines as the spreadsheet file holds them: Windows-1252, each ended by CR LF.
inline QByteArray spreadsheetFile(const QStringList& lines) {
    platform::LineWriter writer;
    for (const QString& line : lines) writer.writeLine(line);
    return writer.bytes();
}

inline QByteArray richTextDocument(const QStringList& paragraphs, const QString& fontName,
                                   int pointSize) {
    RichTextWriter writer(fontName, pointSize);
    for (const QString& paragraph : paragraphs) writer.addParagraph(paragraph);
    return writer.finish();
}

}  // namespace export_test
