#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// A lock shared by every computer that mounts a folder. It relies on two things only, which
// every share does atomically: creating a directory, and renaming an entry (which fails when
// the entry is not there, and does not replace a directory that holds anything). Exclusive
// creation, byte-range locks, clocks and cached file attributes are never trusted.
// docs/ARCHITECTURE.md ("The best list's lock") gives the argument that two computers can
// never hold it at once.
//
// The lock is the directory at path. It comes into being whole, renamed into place with the
// holder's owner directory inside ("owner-<token>", a token nobody else has) and in that a
// heartbeat file the holder renames every beat ("beat-<n>"). A lock whose contents nobody
// changes for staleAfter, as watched on this computer's own clock, was left by a computer
// that crashed: it is taken over under a second, short lock (path + ".takeover"), by moving
// the whole lock aside and keeping it only if it is still exactly what was watched.
class DirectoryLock {
  public:
    // Tries for up to wait. whileWaiting runs at every pause, for a window to stay painted.
    DirectoryLock(const QString& path, std::chrono::milliseconds wait,
                  std::chrono::milliseconds staleAfter,
                  std::function<void()> whileWaiting = nullptr);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // Had, and not found taken over since.
    bool held() const { return held_ && !lost_; }
    // A heartbeat now, answered by the share itself: true when the lock is still ours.
    // The last step before a write that only the holder may make. When no beat gets
    // through for a while, the lock counts as lost from then on.
    bool confirm();

  private:
    // What is inside a directory, as relative paths, sorted; nothing when it is not there,
    // and {":file"} for a plain file (left by an older copy of the program).
    using Contents = std::optional<QStringList>;
    struct Watch {
        Contents contents;
        std::chrono::steady_clock::time_point since;
        bool watching = false;
    };

    // The lock's directory with its owner and first beat, made beside it; empty on failure.
    static QString prepare(const QString& lockPath, const QString& token);
    bool tryCreate(const QString& lockPath, const QString& token);
    // True when the watched lock has not changed for staleAfter.
    bool staleNow(Watch& watch, const Contents& now) const;
    void takeOver(const QStringList& staleContents);
    void removeStale(const QString& lockPath, const QStringList& staleContents) const;
    bool beat();
    void beatUntilReleased();
    void release(const QString& lockPath, const QString& token) const;

    QString path_;
    QString takeoverPath_;
    QString token_;
    std::chrono::milliseconds staleAfter_;
    Watch lockWatch_;
    Watch takeoverWatch_;
    bool held_ = false;
    std::atomic<bool> lost_ = false;

    std::mutex beatMutex_;
    std::mutex stopMutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    long beatNumber_ = 0;
    std::thread beater_;
};

}  // namespace platform
