/*
 * Loads a question file into memory piece by piece and stops with an error as soon as its size or
 * its number of section lines exceeds what the format allows. After each piece the section counter
 * gets the whole buffer again but searches only the new bytes. Failure to open or read gives an
 * empty optional, while a file that is too large throws.
 */
#include "questions/question_file_bytes.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "platform/errors.h"

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kEndOfFile = 26;  // Ctrl-Z
constexpr unsigned char kLastBlank = 32;
// Read in pieces, so that a file of too many sections is refused after its first pieces.
constexpr qint64 kPiece = qint64{1} << 20;
constexpr qint64 kBytesPerMegabyte = qint64{1024} * 1024;

void refuseIfOversized(qint64 size) {
    if (size > kLargestQuestionFileBytes) throw platform::Error(oversizedFileText(size));
}

}  // namespace

// Once a Ctrl-Z has been met, later calls count nothing, since the file ends there for the reader.
void SectionLineCount::scanTo(QByteArrayView bytesSoFar) {
    if (ended_) return;
    const char* const data = bytesSoFar.data();
    qsizetype end = bytesSoFar.size();
    const qsizetype from = scanned_;
    scanned_ = end;
    if (const void* stop =
            std::memchr(data + from, kEndOfFile, static_cast<std::size_t>(end - from))) {
        end = static_cast<const char*>(stop) - data;
        ended_ = true;
    }
    // A "[" is rare outside section lines: each one found looks back to its line's start.
    for (qsizetype at = from; at < end; ++at) {
        const void* bracket = std::memchr(data + at, '[', static_cast<std::size_t>(end - at));
        if (!bracket) return;
        at = static_cast<const char*>(bracket) - data;
        qsizetype before = at - 1;
        // Walks back over blanks and control characters, LF included, to a CR or the file's start.
        // So a bracket after CR LF and two blanks counts, but one after "a" and a lone LF does
        // not. The walk may reach into earlier pieces, which is why the caller passes all bytes so
        // far. The unsigned comparison keeps bytes above 127 from passing as blanks.
        while (before >= 0 && data[before] != kCarriageReturn &&
               static_cast<unsigned char>(data[before]) <= kLastBlank) {
            --before;
        }
        if (before < 0 || data[before] == kCarriageReturn) ++count_;
    }
}

std::optional<QByteArray> readQuestionFileBytes(QFile& file) {
    // A device or a pipe tells no size: it is measured as it is read.
    const qint64 size = file.size();
    refuseIfOversized(size);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(size) + 1);  // the last read, of nothing, fits too
    SectionLineCount sections;
    for (;;) {
        const qsizetype at = bytes.size();
        const qint64 room = bytes.capacity() - at;
        // Fills the reserved room first; when none is left, a full piece makes the buffer grow.
        const qint64 piece = room > 0 ? std::min(room, kPiece) : kPiece;
        bytes.resize(at + static_cast<qsizetype>(piece));
        const qint64 read = file.read(bytes.data() + at, piece);
        if (read < 0) return std::nullopt;
        bytes.resize(at + static_cast<qsizetype>(read));
        if (read == 0) return bytes;
        // Checked again because the size asked for at the start may be less than what is really
        // read.
        refuseIfOversized(bytes.size());
        sections.scanTo(bytes);
        if (sections.count() > kMostSectionLines) throw platform::Error(tooManySectionsText());
    }
}

std::optional<QByteArray> readQuestionFileBytes(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return readQuestionFileBytes(file);
}

QString oversizedFileText(qint64 size) {
    return QStringLiteral(
               "Die Fragendatei ist %1 MB groß; eine Fragendatei mit höchstens %2 Fragen hat "
               "höchstens %3 MB.")
        .arg(size / kBytesPerMegabyte)
        .arg(kQuestionPositions)
        .arg(kLargestQuestionFileBytes / kBytesPerMegabyte);
}

QString tooManySectionsText() {
    // One arg call fills both places marked %1.
    return QStringLiteral("Die Fragendatei enthält mehr als %1 Fragen; erlaubt sind 0 bis %1.")
        .arg(kQuestionPositions);
}
