/*
 * Maps a system errno to the program's own file error numbers and puts such a number into the
 * message the user reads; chained, ENOSPC becomes 112 and then "I/O-Fehler 112".
 */
#include "platform/errors.h"

#include <cerrno>

namespace platform {

QString inputOutputErrorText(int code) {
    return QStringLiteral("I/O-Fehler %1").arg(code);
}

int inputOutputErrorCode(int errnoValue, int fallback) {
    switch (errnoValue) {
        case ENOENT:
            return io_error::kFileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return io_error::kPathNotFound;
        case EMFILE:
        case ENFILE:
            return io_error::kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EBUSY:
        case ETXTBSY:
            return io_error::kAccessDenied;
        // A used-up quota or a file over the size limit counts as a full disk too.
        case ENOSPC:
#ifdef EDQUOT  // not every C library has it
        case EDQUOT:
#endif
        case EFBIG:
            return io_error::kDiskFull;
        // An errno of 0 also lands here, so the caller's fallback decides.
        default:
            return fallback;
    }
}

}  // namespace platform
