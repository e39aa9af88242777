#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/save_temporaries.h"

namespace platform {

namespace {

constexpr int kNameAttempts = 100;

// The new file gets the target's permissions, as the old content had them.
void takePermissionsOf(const QString& target, int handle) {
    struct stat status {};
    if (::stat(QFile::encodeName(target).constData(), &status) == 0) {
        ::fchmod(handle, status.st_mode & 07777);
    }
}

}  // namespace

SaveTemporary::SaveTemporary(const QString& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path_ = QFile::encodeName(newNameFor(target));
        handle_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle_ >= 0 || errno != EEXIST) break;
    }
    if (handle_ < 0) {
        path_.clear();  // never ours to remove
        return;
    }
    // Only a lock that ends with the process tells a living save from a leftover.
    ::flock(handle_, LOCK_EX | LOCK_NB);
    takePermissionsOf(target, handle_);
}

SaveTemporary::~SaveTemporary() {
    close();
    if (!path_.isEmpty() && !renamed_) ::unlink(path_.constData());
}

bool SaveTemporary::close() {
    if (handle_ < 0) return true;
    const int handle = handle_;
    handle_ = -1;
    return ::close(handle) == 0;
}

void removeIfLeftOver(const QByteArray& path) {
    const int handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0) return;
    const bool leftOver = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    // Closed first: a share does not remove a file that is open.
    ::close(handle);
    if (leftOver) ::unlink(path.constData());
}

}  // namespace platform
