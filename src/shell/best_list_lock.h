#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <memory>

// Keeps other copies of the game out of the list file while one of them loads, inserts and
// saves. Copies that cannot get the lock in time go on without it, as older copies that know
// no lock always do, so a hung share or a foreign lock file never stops a name entry.
class BestListLock {
  public:
    // The lock file lies beside the list file. A lock older than staleAfter belongs to a
    // computer that crashed while holding it and is taken over.
    BestListLock(const QString& listFile, std::chrono::milliseconds wait,
                 std::chrono::milliseconds staleAfter);
    BestListLock(const BestListLock&) = delete;
    BestListLock& operator=(const BestListLock&) = delete;

    bool held() const;

    static QString lockFileFor(const QString& listFile);

  private:
    std::unique_ptr<QLockFile> lock_;
};
