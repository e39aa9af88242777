#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace platform {

// A lock shared by every computer that mounts a folder: the lock is a directory, since
// creating one is atomic on every share, where "create this file only if new" may not be.
// Creating it takes the lock; while it exists (or cannot be created for any reason while
// it exists) the lock is busy and is tried again after a short random pause. Removing it
// gives the lock back. A lock older than staleAfter was left by a computer that crashed:
// it is renamed aside, which only one computer can win, and removed.
class DirectoryLock {
  public:
    DirectoryLock(const QString& path, std::chrono::milliseconds wait,
                  std::chrono::milliseconds staleAfter);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool held() const { return held_; }

  private:
    void takeOverIfStale(std::chrono::milliseconds staleAfter) const;

    QByteArray path_;
    bool held_ = false;
};

}  // namespace platform
