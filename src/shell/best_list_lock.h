#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/directory_lock.h"

// Keeps other copies of the game, on this computer and on others, out of the list file
// while one of them loads, inserts and saves. Nothing writes the list file without it.
class BestListLock {
  public:
    // The lock lies beside the list file. A lock that its holder has not refreshed for
    // staleAfter belongs to a computer that crashed while holding it and is taken over.
    BestListLock(const QString& listFile, std::chrono::milliseconds wait,
                 std::chrono::milliseconds staleAfter, std::function<void()> whileWaiting = {});

    bool held() const;
    // True when the lock is still this copy's, asked of the share at this moment.
    bool confirm();

    static QString lockFolderFor(const QString& listFile);

  private:
    std::unique_ptr<platform::DirectoryLock> lock_;
};
