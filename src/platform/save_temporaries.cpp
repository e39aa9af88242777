/*
 * Names a save's temporaries and finds them again by the same pattern: target name, mark, random
 * part, suffix. The clean-up selects files by name alone and leaves it to removeIfLeftOver to
 * spare those still locked.
 */
#include "platform/save_temporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

// Creating, locking and removing a temporary are the system's: save_temporaries_posix.cpp.

namespace platform {

namespace {

const QString kMark = QStringLiteral(".kwislaro-");
const QString kSuffix = QStringLiteral(".tmp");
constexpr int kRandomLength = 6;

}  // namespace

QString SaveTemporary::newNameFor(const QString& target) {
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < kRandomLength; ++i) {
        // The bound is the alphabet's length, which leaves out the terminating zero.
        part += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(36)]);
    }
    return target + kMark + part + kSuffix;
}

bool SaveTemporary::isTemporaryOf(const QString& fileName, const QString& targetName) {
    // For "quiz.txt" this is 8 + 10 + 6 + 4 = 28. The exact size keeps mark and suffix from
    // overlapping; the six random characters themselves are not checked.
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
    // Goes through a list taken beforehand, so removing files does not disturb the loop.
    for (const QString& name : names) {
        if (SaveTemporary::isTemporaryOf(name, targetName)) {
            removeIfLeftOver(QFile::encodeName(folder.filePath(name)));
        }
    }
}

}  // namespace platform
