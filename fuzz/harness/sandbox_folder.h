#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace fuzz_support {

// A folder of the harness's own under the system's temporary folder (a RAM disk where
// there is one), emptied before every input, so nothing a run writes reaches elsewhere
// and no run sees what the one before it left.
inline QString freshSandbox(const char* name) {
    static QTemporaryDir* root = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        return new QTemporaryDir(base + QStringLiteral("/kwislaro-fuzz-XXXXXX"));
    }();
    const QString folder = root->filePath(QString::fromLatin1(name));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

}  // namespace fuzz_support
