#include "platform/atomic_writer.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "platform/errors.h"
#include "platform/save_medium.h"
#include "platform/save_target.h"
#include "platform/save_temporaries.h"
#include "platform/text_codec.h"

namespace platform {

namespace {

[[noreturn]] void fail(int code) {
    throw InputOutputError(inputOutputErrorText(code));
}

// The folder and the target tell why a temporary could not be made beside the target.
int openFailureCode(const QString& path, int errnoValue) {
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) return io_error::kPathNotFound;
    return inputOutputErrorCode(errnoValue, io_error::kAccessDenied);
}

void writeThroughMedium(SaveMedium& medium, int handle, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 remaining = bytes.size();
    while (remaining > 0) {
        const qint64 written = medium.write(handle, data, remaining);
        // A medium that takes nothing would loop for ever.
        if (written <= 0)
            fail(inputOutputErrorCode(written < 0 ? errno : ENOSPC, io_error::kWriteFault));
        data += written;
        remaining -= written;
    }
}

}  // namespace

void LineWriter::writeLine(QStringView line) {
    charactersReplaced_ |= appendWindows1252(bytes_, line);
    bytes_.append("\r\n", 2);
}

void LineWriter::writeLine(QByteArrayView encodedLine) {
    bytes_.append(encodedLine);
    bytes_.append("\r\n", 2);
}

void saveFileAtomically(const QString& path, const QByteArray& bytes) {
    saveFileAtomically(path, bytes, nullptr);
}

void saveFileAtomically(const QString& path, const QByteArray& bytes,
                        const std::function<bool()>& mayReplace) {
    const SaveTarget resolved = resolveSaveTarget(path);
    // A device or FIFO stays what it is: a temporary renamed over it would put a plain
    // file in its place.
    if (resolved.kind == SaveTarget::Kind::SpecialFile) {
        writeThroughSpecialFile(resolved.path, bytes);
        return;
    }
    const QString& target = resolved.path;
    removeLeftoverTemporaries(target);
    SaveMedium& medium = saveMedium();
    SaveTemporary temporary(target);
    if (!temporary.isOpen()) fail(openFailureCode(target, errno));
    writeThroughMedium(medium, temporary.handle(), bytes);
    // The data must be on the disk before the rename, so that a full disk shows now and
    // not as an empty file after it.
    if (!medium.flush(temporary.handle()) || !temporary.close()) {
        fail(inputOutputErrorCode(errno, io_error::kWriteFault));
    }
    if (mayReplace && !mayReplace()) fail(io_error::kAccessDenied);
    if (!medium.rename(temporary.path(), QFile::encodeName(target))) {
        fail(inputOutputErrorCode(errno, io_error::kAccessDenied));
    }
    temporary.markRenamed();
}

}  // namespace platform
