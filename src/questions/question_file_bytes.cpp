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

void SectionLineCount::scan(QByteArrayView bytes) {
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    if (ended_) return;
    if (const void* stop = std::memchr(at, kEndOfFile, static_cast<std::size_t>(bytes.size()))) {
        end = static_cast<const char*>(stop);
        ended_ = true;
    }
    while (at < end) {
        if (!atLineStart_) {
            // The rest of the line up to its CR says nothing.
            const void* lineEnd =
                std::memchr(at, kCarriageReturn, static_cast<std::size_t>(end - at));
            if (!lineEnd) return;
            at = static_cast<const char*>(lineEnd) + 1;
            atLineStart_ = true;
            continue;
        }
        const auto byte = static_cast<unsigned char>(*at++);
        if (byte <= kLastBlank) continue;  // a CR among them starts the next line, as blank
        atLineStart_ = false;
        if (byte == '[') ++count_;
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
        const qint64 piece = room > 0 ? std::min(room, kPiece) : kPiece;
        bytes.resize(at + static_cast<qsizetype>(piece));
        const qint64 read = file.read(bytes.data() + at, piece);
        if (read < 0) return std::nullopt;
        bytes.resize(at + static_cast<qsizetype>(read));
        if (read == 0) return bytes;
        refuseIfOversized(bytes.size());
        sections.scan(QByteArrayView(bytes).sliced(at));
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
    return QStringLiteral("Die Fragendatei enthält mehr als %1 Fragen; erlaubt sind 0 bis %1.")
        .arg(kQuestionPositions);
}
