#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/save_medium.h"

namespace platform {

qint64 SaveMedium::write(int handle, const char* data, qint64 size) {
    ssize_t written;
    do {
        written = ::write(handle, data, static_cast<size_t>(size));
    } while (written < 0 && errno == EINTR);
    return written;
}

bool SaveMedium::flush(int handle) {
    int result;
    do {
        result = ::fsync(handle);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool SaveMedium::rename(const QByteArray& from, const QByteArray& to) {
    // rename(2) replaces the target in one step, which is what makes the save atomic.
    return ::rename(from.constData(), to.constData()) == 0;
}

}  // namespace platform
