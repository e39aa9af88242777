/*
 * Looks the path up with stat, which follows links: a link whose target is gone counts as Missing,
 * a folder as Present.
 */
#include "platform/file_presence.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>

namespace platform {

FilePresence filePresence(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) return FilePresence::Present;
    return errno == ENOENT ? FilePresence::Missing : FilePresence::Unknown;
}

}  // namespace platform
