/*
 * Ties a directory lock to the list file by deriving the lock folder's name from its path.
 */
#include "shell/best_list_lock.h"

BestListLock::BestListLock(const QString& listFile, std::chrono::milliseconds wait,
                           std::chrono::milliseconds staleAfter,
                           std::function<void()> whileWaiting) {
    // Without a list file lock_ stays null, so held() and confirm() both answer false.
    if (listFile.isEmpty()) return;
    lock_ = std::make_unique<platform::DirectoryLock>(lockFolderFor(listFile), wait, staleAfter,
                                                      std::move(whileWaiting));
}

bool BestListLock::held() const {
    return lock_ != nullptr && lock_->held();
}

bool BestListLock::confirm() {
    return lock_ != nullptr && lock_->confirm();
}

QString BestListLock::lockFolderFor(const QString& listFile) {
    // "List.TXT" gives "List.TXT.lock" in the same folder.
    return listFile + QStringLiteral(".lock");
}
