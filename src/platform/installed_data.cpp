/*
 * Looks for the data folder relative to the running program first, then at a path fixed at build
 * time; the example folder is sought inside the one found.
 */
#include "platform/installed_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// Links and ".." are resolved; a plain file or a missing path gives an empty text.
QString existingFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

}  // namespace

QString installedDataFolder() {
    // Without an application object there is no program folder to start from.
    if (QCoreApplication::instance() != nullptr) {
        QString besideProgram =
            existingFolder(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(KWISLARO_DATA_DIR_FROM_PROGRAM)));
        if (!besideProgram.isEmpty()) return besideProgram;
    }
    return existingFolder(QStringLiteral(KWISLARO_DATA_DIR));
}

QString installedExampleFolder() {
    const QString data = installedDataFolder();
    // Without the test, an empty data folder would make this "/beispiele" at the file system's
    // root.
    return data.isEmpty() ? QString() : existingFolder(data + QStringLiteral("/beispiele"));
}

}  // namespace platform
