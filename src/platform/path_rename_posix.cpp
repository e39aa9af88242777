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

}  // namespace platform
