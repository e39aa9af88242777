#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "platform/text_encoding.h"

namespace platform {

// Reads a text file's content line by line: a CR ends a line, an LF right after the CR
// belongs to that line end, a lone LF is an ordinary character, and a Ctrl-Z ends the file.
// The encoding is told by the content before the Ctrl-Z; a UTF-8 byte-order mark is not read
// as part of the first line.
class LineReader {
  public:
    explicit LineReader(QByteArray content);

    // Reads the whole file; throws InputOutputError when it cannot be opened or read.
    static LineReader fromFile(const QString& path);
    // As fromFile, but nothing when the file cannot be opened.
    static std::optional<LineReader> tryFromFile(const QString& path);

    // True once every line has been read (or a Ctrl-Z was reached).
    bool atEnd() const;
    TextEncoding encoding() const { return encoding_; }
    // Where the next line begins, counted in bytes of the content.
    qsizetype position() const { return position_; }
    // Reads again from a position an earlier position() gave.
    void rewindTo(qsizetype position) { position_ = position; }
    // The whole content; the views readRawLine returns point into it.
    const QByteArray& content() const { return content_; }
    // The next line without its line end, decoded; an empty text at the end.
    QString readLine();
    // The same line as raw bytes, valid while the reader lives.
    QByteArrayView readRawLine();

  private:
    QByteArray content_;
    qsizetype position_ = 0;
    qsizetype end_ = 0;  // where the data stops: the first Ctrl-Z or the size
    TextEncoding encoding_ = TextEncoding::windows1252;
};

// Whether some line of the bytes, split as LineReader splits them, is longer than the limit.
// A byte-order mark and the bytes after a Ctrl-Z count as well, so it may name a file whose
// read lines are all shorter, never the other way round.
bool hasLineLongerThan(QByteArrayView bytes, qsizetype limit);

}  // namespace platform
