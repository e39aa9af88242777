#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "questions/exchange/exchange_question.h"

namespace exchange {

// A text file of another program: UTF-8, with or without a byte-order mark. A file that is
// no valid UTF-8 was saved in the old Windows code page; it is read as such, with a warning.
QString decodeTextFile(const QByteArray& bytes, QuestionCollector& collector);

// The lines, whichever of CR LF, LF or CR ends them.
QStringList splitLines(const QString& text);

// A text file of another program built in one buffer taken ahead, as UTF-8 with each line
// ended by CR LF, as editors on every system show it.
class TextFileWriter {
  public:
    explicit TextFileWriter(qsizetype expectedBytes);
    // The writer's own words, plain ASCII.
    void addAscii(QByteArrayView ascii);
    // Any text, in UTF-8; a lone surrogate becomes "?".
    void add(QStringView text);
    // The same, each unit for which replacementAt(i) gives ASCII written as that instead: a
    // format's escapes straight into the file, without a copy of the text. An empty
    // replacement leaves the unit out.
    template <typename ReplacementAt>
    void add(QStringView text, ReplacementAt replacementAt) {
        // Runs that need nothing go in whole; most texts are one such run.
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const std::optional<QByteArrayView> replacement = replacementAt(i);
            if (!replacement) continue;
            add(text.sliced(runStart, i - runStart));
            addAscii(*replacement);
            runStart = i + 1;
        }
        add(text.sliced(runStart));
    }
    void addNumber(int number);
    void endLine() { addAscii("\r\n"); }
    void addLine(QStringView line) {
        add(line);
        endLine();
    }
    // The line the byte at offset stands on, from 1. Offsets asked for only grow: each call
    // counts on from the last.
    int lineAt(qsizetype offset);
    qsizetype size() const { return used_; }
    // The file; the writer is spent.
    QByteArray take();

  private:
    char* roomFor(qsizetype bytes);

    QByteArray bytes_;  // its size is the room; used_ bytes of it hold the file
    qsizetype used_ = 0;
    qsizetype linesCountedTo_ = 0;
    int linesBefore_ = 0;  // the line ends before linesCountedTo_
};

// The characters of every text of the questions, topic and author: what sizes a file of
// them ahead, with room per question for what a format adds. Texts beyond ASCII may take
// more; the buffer grows then.
qsizetype expectedFileSize(const QuestionSet& set, qsizetype perQuestion);

}  // namespace exchange
