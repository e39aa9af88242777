/*
 * Wraps a directory lock named after the list file and owned by the object; an empty file name
 * creates none, so held() answers false.
 */
#include "shell/best_list_lock.h"

BestListLock::BestListLock(const QString& listFile, std::chrono::milliseconds wait,
                           std::chrono::milliseconds staleAfter) {
    if (listFile.isEmpty()) return;
    lock_ = std::make_unique<platform::DirectoryLock>(lockFolderFor(listFile), wait, staleAfter);
}

bool BestListLock::held() const {
    return lock_ != nullptr && lock_->held();
}

QString BestListLock::lockFolderFor(const QString& listFile) {
    return listFile + QStringLiteral(".lock");
}
