#include "shell/best_list_lock.h"

BestListLock::BestListLock(const QString& listFile, std::chrono::milliseconds wait,
                           std::chrono::milliseconds staleAfter) {
    if (listFile.isEmpty()) return;
    auto lock = std::make_unique<QLockFile>(lockFileFor(listFile));
    lock->setStaleLockTime(static_cast<int>(staleAfter.count()));
    if (lock->tryLock(static_cast<int>(wait.count()))) lock_ = std::move(lock);
}

bool BestListLock::held() const {
    return lock_ != nullptr;
}

QString BestListLock::lockFileFor(const QString& listFile) {
    return listFile + QStringLiteral(".lock");
}
