/*
 * Loads a whole file into memory and hands it out line by line, ending at the first Ctrl-Z or the
 * last byte. The constructor fixes that end, the encoding and the start behind a byte order mark;
 * reading then only moves the position forward. A CR ends a line, and an LF directly after it is
 * swallowed.
 */
#include "platform/line_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "platform/errors.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfFile = 26;  // Ctrl-Z

// QFile tells only that opening failed; the file system tells why.
int openFailureCode(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return info.absoluteDir().exists() ? io_error::kFileNotFound : io_error::kPathNotFound;
    }
    // The path exists, so a folder given as a file ends here too.
    return io_error::kAccessDenied;
}

}  // namespace

LineReader::LineReader(QByteArray content) : content_(std::move(content)) {
    const qsizetype stop = content_.indexOf(kEndOfFile);
    end_ = stop < 0 ? content_.size() : stop;
    encoding_ = detectTextEncoding(QByteArrayView(content_).first(end_));
    if (encoding_ == TextEncoding::utf8WithByteOrderMark) position_ = kUtf8ByteOrderMark.size();
}

std::optional<LineReader> LineReader::tryFromFile(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray content = file.readAll();
    // readAll returns what it got before a failure, so only error() tells a cut-off file from a
    // whole one.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return LineReader(std::move(content));
}

LineReader LineReader::fromFile(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        throw InputOutputError(inputOutputErrorText(openFailureCode(path)));
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw InputOutputError(inputOutputErrorText(io_error::kReadFault));
    }
    return LineReader(std::move(content));
}

bool LineReader::atEnd() const {
    return position_ >= end_;
}

// The view points into the reader's own buffer. An empty line and the end both give an empty view,
// so ask atEnd() first.
QByteArrayView LineReader::readRawLine() {
    if (atEnd()) return {};
    const char* data = content_.constData();
    const char* start = data + position_;
    const auto* lineEnd =
        static_cast<const char*>(std::memchr(start, kCarriageReturn, end_ - position_));
    if (!lineEnd) {
        position_ = end_;
        return QByteArrayView(start, data + end_ - start);
    }
    position_ = lineEnd - data + 1;
    // The bound keeps an LF beyond the end from being read.
    if (position_ < end_ && data[position_] == kLineFeed) ++position_;
    return QByteArrayView(start, lineEnd - start);
}

QString LineReader::readLine() {
    return decodeText(readRawLine(), encoding_);
}

bool hasLineLongerThan(QByteArrayView bytes, qsizetype limit) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        // A line within the limit ends with a CR among its next limit + 1 bytes; the last CR
        // there is the furthest one can get without passing a long line.
        const auto window = static_cast<std::size_t>(std::min<qsizetype>(end - at, limit + 1));
        // With limit 3, "abc\rdefg" first gives the window "abc\r" and moves on to "defg"; no CR
        // is among those four bytes, and 4 > 3 reports a long line.
        const void* lastEnd = memrchr(at, '\r', window);
        if (lastEnd == nullptr) return end - at > limit;
        at = static_cast<const char*>(lastEnd) + 1;
        if (at < end && *at == '\n') ++at;
    }
    return false;
}

}  // namespace platform
