/*
 * Carries out the disk steps of a save through one replaceable medium. Callers fetch it with
 * saveMedium(), which falls back to the real one while no scope has set a pointer.
 */
#include "platform/save_medium.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/disk_sync.h"

namespace platform {

namespace {

SaveMedium& realMedium() {
    static SaveMedium medium;
    return medium;
}

SaveMedium* currentMedium = nullptr;

}  // namespace

qint64 SaveMedium::write(int handle, const char* data, qint64 size) {
    ssize_t written;
    // A signal may interrupt the call before anything is written; that is no failure, so it is
    // repeated.
    do {
        written = ::write(handle, data, static_cast<size_t>(size));
    } while (written < 0 && errno == EINTR);
    return written;
}

bool SaveMedium::flush(int handle) {
    // syncToDisk returns its error code, while callers look for it in errno.
    if (const int error = syncToDisk(handle)) {
        errno = error;
        return false;
    }
    return true;
}

bool SaveMedium::rename(const QByteArray& from, const QByteArray& to) {
    return std::rename(from.constData(), to.constData()) == 0;
}

SaveMedium& saveMedium() {
    return currentMedium != nullptr ? *currentMedium : realMedium();
}

// Remembering the previous medium lets scopes nest, provided they end in reverse order.
ScopedSaveMedium::ScopedSaveMedium(SaveMedium& medium) : previous_(currentMedium) {
    currentMedium = &medium;
}

ScopedSaveMedium::~ScopedSaveMedium() {
    currentMedium = previous_;
}

}  // namespace platform
