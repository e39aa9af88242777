#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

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
    void endLine() { addAscii("\r\n"); }
    void addLine(QStringView line) {
        add(line);
        endLine();
    }
    // The file; the writer is spent.
    QByteArray take();

  private:
    char* roomFor(qsizetype bytes);

    QByteArray bytes_;  // its size is the room; used_ bytes of it hold the file
    qsizetype used_ = 0;
};

// The characters of every text of the questions, topic and author: what sizes a file of
// them ahead, with room per question for what a format adds. Texts beyond ASCII may take
// more; the buffer grows then.
qsizetype expectedFileSize(const QuestionSet& set, qsizetype perQuestion);

}  // namespace exchange
