#include "platform/save_target.h"

#include <QFileInfo>

namespace platform {

namespace {

// The system gives up after 40 links in a row; so do we.
constexpr int kMostLinksFollowed = 40;

}  // namespace

SaveTarget resolveSaveTarget(const QString& path) {
    QString current = path;
    for (int followed = 0;; ++followed) {
        const QFileInfo info(current);
        if (!info.isSymLink()) break;
        if (followed == kMostLinksFollowed) {
            throw SaveTargetError(
                QStringLiteral("„%1“ ist eine Kette symbolischer Verknüpfungen, die in sich "
                               "selbst zurückführt; es wurde nichts geschrieben.")
                    .arg(path));
        }
        // A link names the file to replace; the link itself stays.
        current = info.symLinkTarget();
    }
    const QFileInfo info(current);
    // A folder is left to the save, which fails on it as on any name it cannot replace.
    const bool special = info.exists() && !info.isFile() && !info.isDir();
    return {current, special ? SaveTarget::Kind::SpecialFile : SaveTarget::Kind::File};
}

}  // namespace platform
