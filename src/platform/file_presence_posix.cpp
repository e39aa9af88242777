/*
 * Sorts a failed stat() by errno, so that a definite absence stays apart from a lookup that merely
 * failed. Links are followed: one that points nowhere counts as missing.
 */
#include <sys/stat.h>

#include <QFile>
#include <cerrno>

#include "platform/file_presence.h"

namespace platform {

FilePresence filePresence(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) return FilePresence::Present;
    return errno == ENOENT ? FilePresence::Missing : FilePresence::Unknown;
}

FilePresence folderPresence(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? FilePresence::Present : FilePresence::Missing;
    }
    // ENOTDIR means a parent in the path is no folder.
    return errno == ENOENT || errno == ENOTDIR ? FilePresence::Missing : FilePresence::Unknown;
}

}  // namespace platform
