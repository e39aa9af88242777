/*
 * Judges a folder by the type name of its file system and derives the lifetime of a "missing"
 * answer from that.
 */
#include "platform/network_folder.h"

#include <QStorageInfo>

namespace platform {

bool isOnNetworkShare(const QString& folder) {
    const QByteArray type = QStorageInfo(folder).fileSystemType().toLower();
    // Matched as parts of the lowercased name, so "nfs" also covers "nfs4".
    for (const char* network : {"cifs", "smb", "nfs", "fuse", "9p", "afs", "ncp", "webdav"}) {
        if (type.contains(network)) return true;
    }
    return false;
}

std::chrono::milliseconds missingAnswerLifetime(const QString& folder) {
    return isOnNetworkShare(folder) ? std::chrono::milliseconds(5500)
                                    : std::chrono::milliseconds(0);
}

}  // namespace platform
