#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <optional>

#include "questions/question.h"

// A question file holds at most 10000 sections. A file clearly beyond that is refused as soon
// as that is clear, before its bytes fill the memory: by its size before anything is read, or
// by its section lines while it is read.

// The largest file the format allows: 10000 sections of ten lines, each line a key and a value
// of at most 254 characters of four bytes, is about 103 MB; the rest is room for blank lines
// and remarks between the sections.
inline constexpr qint64 kLargestQuestionFileBytes = qint64{128} * 1024 * 1024;
// The lines that open a section in a file the format allows: one per question, and the
// header's "[Thema]".
inline constexpr qsizetype kMostSectionLines = kQuestionPositions + 1;

// Counts the lines that open a section as the reader splits lines (a CR ends a line, a lone
// LF does not, a Ctrl-Z ends the file; a line opens a section when its first character above
// blank is "["), over a file's bytes as they grow while it is read.
class SectionLineCount {
  public:
    // Counts in what bytesSoFar holds beyond the bytes of the last call, which it begins with.
    void scanTo(QByteArrayView bytesSoFar);
    qsizetype count() const { return count_; }

  private:
    qsizetype count_ = 0;
    qsizetype scanned_ = 0;
    bool ended_ = false;
};

// Reads an open file whole. Throws platform::Error with one of the messages below once the
// file is clearly larger than the format allows; nothing when reading fails.
std::optional<QByteArray> readQuestionFileBytes(QFile& file);
// The same for a path; nothing when the file cannot be opened or read, a folder included.
std::optional<QByteArray> readQuestionFileBytes(const QString& path);

// The message of a file refused for its size (in bytes) or its many sections.
QString oversizedFileText(qint64 size);
QString tooManySectionsText();
