/*
 * Forces written data to disk with the platform's own call, repeating it while a signal interrupts
 * it.
 */
#include "platform/disk_sync.h"

#include <QtGlobal>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platform {

namespace {

int flushOnce(int fileDescriptor) {
#ifdef Q_OS_WIN
    return ::_commit(fileDescriptor);
#else
    return ::fsync(fileDescriptor);
#endif
}

}  // namespace

int syncToDisk(int fileDescriptor) {
    int result;
    do {
        result = flushOnce(fileDescriptor);
    } while (result != 0 && errno == EINTR);
    // errno means something only after a failure, so success returns a literal 0.
    return result == 0 ? 0 : errno;
}

}  // namespace platform
