#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "platform/directory_lock.h"

// Keeps other copies of the game, on this computer and on others, out of the list file
// while one of them loads, inserts and saves. A copy that cannot get the lock in time does
// not go on as if it had it: the name entry then saves only what it has checked is still
// the file's content.
class BestListLock {
  public:
    // The lock lies beside the list file. A lock older than staleAfter belongs to a
    // computer that crashed while holding it and is taken over.
    BestListLock(const QString& listFile, std::chrono::milliseconds wait,
                 std::chrono::milliseconds staleAfter);

    bool held() const;

    static QString lockFolderFor(const QString& listFile);

  private:
    std::unique_ptr<platform::DirectoryLock> lock_;
};
