#include <fcntl.h>
#include <stdio.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

#include "platform/path_rename.h"

namespace platform {

int renamePath(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
        return 0;
    }
    return errno;
}

int renameDirectoryNoReplace(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return 0;
    }
    // Where the file system cannot say "no replace" (a FUSE client, say), plain rename is
    // left: a share refuses to rename onto a directory that is there, and a lock is never
    // an empty directory but for the moment its holder gives it back.
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    if (std::rename(source.constData(), target.constData()) == 0) return 0;
    return errno;
}

}  // namespace platform
