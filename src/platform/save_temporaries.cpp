#include "platform/save_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace platform {

namespace {

const QString kMark = QStringLiteral(".kwislaro-");
const QString kSuffix = QStringLiteral(".tmp");
constexpr int kRandomLength = 6;
constexpr int kNameAttempts = 100;

QString randomPart() {
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < kRandomLength; ++i) {
        part += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(36)]);
    }
    return part;
}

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
        path_ = QFile::encodeName(target + kMark + randomPart() + kSuffix);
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

bool SaveTemporary::isTemporaryOf(const QString& fileName, const QString& targetName) {
    const qsizetype expectedSize =
        targetName.size() + kMark.size() + kRandomLength + kSuffix.size();
    return fileName.size() == expectedSize && fileName.startsWith(targetName + kMark) &&
           fileName.endsWith(kSuffix);
}

void removeLeftoverTemporaries(const QString& target) {
    const QFileInfo targetInfo(target);
    const QString targetName = targetInfo.fileName();
    const QDir folder = targetInfo.absoluteDir();
    // No name filter: a target's name may hold wildcard characters of its own.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!SaveTemporary::isTemporaryOf(name, targetName)) continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (handle < 0) continue;
        const bool leftOver = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
        // Closed first: a share does not remove a file that is open.
        ::close(handle);
        if (leftOver) ::unlink(path.constData());
    }
}

}  // namespace platform
