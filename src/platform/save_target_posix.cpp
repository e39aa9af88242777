/*
 * Sends bytes into an existing device or FIFO: opens it without waiting, goes back to blocking
 * writes, writes until nothing remains and closes it before reporting a write error. Bytes taken
 * before a failure stay written.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/save_target.h"

namespace platform {

void writeThroughSpecialFile(const QString& path, const QByteArray& bytes) {
    // Non-blocking only for the open: a FIFO without a reader says so (ENXIO) at once
    // instead of waiting for ever.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0) {
        if (errno == ENXIO || errno == EOPNOTSUPP) {
            throw SaveTargetError(
                QStringLiteral("„%1“ ist keine gewöhnliche Datei, und nichts nimmt dort Daten "
                               "an (eine Pipe ohne Leser oder ein Socket); es wurde nichts "
                               "geschrieben.")
                    .arg(path));
        }
        throw InputOutputError(
            inputOutputErrorText(inputOutputErrorCode(errno, io_error::kAccessDenied)));
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    const char* data = bytes.constData();
    qsizetype remaining = bytes.size();
    int error = 0;
    // One write may take only a part: when 4 of 10 bytes are taken, data moves on by 4 and 6
    // remain.
    while (remaining > 0) {
        const ssize_t written = ::write(handle, data, static_cast<size_t>(remaining));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as ENOSPC.
            error = written < 0 ? errno : ENOSPC;
            break;
        }
        data += written;
        remaining -= written;
    }
    ::close(handle);
    // Thrown after the close so that the handle is not leaked; error holds the errno that close
    // may overwrite.
    if (error != 0) {
        throw InputOutputError(
            inputOutputErrorText(inputOutputErrorCode(error, io_error::kWriteFault)));
    }
}

}  // namespace platform
