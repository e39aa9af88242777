#include "platform/directory_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

#include "platform/path_rename.h"
#include "platform/retry_pause.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// A share may refuse the removal for a while after the last use of the directory, longer
// when the server is busy: the removal is tried again, after pauses, for this long.
constexpr std::chrono::seconds kRemovePatience{5};
// Beats per staleAfter: a holder misses several before anyone calls its lock stale.
constexpr int kBeatsPerStaleTime = 6;
constexpr std::chrono::milliseconds kShortestBeat{20};

const QString kOwnerMark = QStringLiteral("owner-");
const QString kBeatMark = QStringLiteral("beat-");
const QString kPlainFile = QStringLiteral(":file");

QString newToken() {
    return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
}

std::optional<QStringList> contentsOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    if (!info.isDir()) return QStringList{kPlainFile};
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QDir folder(path);
    QStringList contents;
    for (const QString& name : folder.entryList(all, QDir::Name)) {
        contents << name;
        for (const QString& inner : QDir(folder.filePath(name)).entryList(all, QDir::Name)) {
            contents << name + u'/' + inner;
        }
    }
    return contents;
}

// The entries under name in contents, relative to it.
QStringList entriesUnder(const QStringList& contents, const QString& name) {
    QStringList inner;
    for (const QString& entry : contents) {
        if (entry.startsWith(name + u'/')) inner << entry.mid(name.size() + 1);
    }
    return inner;
}

// Whether the lock holds an owner other than the one named: another computer's lock by now.
bool holdsAnOwnerBut(const QStringList& contents, const QString& owner) {
    return std::any_of(contents.begin(), contents.end(), [&](const QString& entry) {
        return entry.startsWith(kOwnerMark) && entry != owner && !entry.startsWith(owner + u'/');
    });
}

}  // namespace

DirectoryLock::DirectoryLock(const QString& path, std::chrono::milliseconds wait,
                             std::chrono::milliseconds staleAfter,
                             std::function<void()> whileWaiting)
    : path_(path),
      takeoverPath_(path + QStringLiteral(".takeover")),
      token_(newToken()),
      staleAfter_(staleAfter) {
    const auto deadline = Clock::now() + wait;
    for (;;) {
        if (tryCreate(path_, token_)) {
            held_ = true;
            beater_ = std::thread([this] { beatUntilReleased(); });
            return;
        }
        const Contents now = contentsOf(path_);
        if (!now) {
            lockWatch_.watching = false;
        } else if (staleNow(lockWatch_, now)) {
            takeOver(*now);
        }
        if (Clock::now() >= deadline) return;
        if (whileWaiting) whileWaiting();
        pauseBeforeRetry();
    }
}

DirectoryLock::~DirectoryLock() {
    if (!held_) return;
    {
        const std::lock_guard<std::mutex> guard(stopMutex_);
        releasing_ = true;
    }
    released_.notify_all();
    beater_.join();
    release(path_, token_);
}

bool DirectoryLock::tryCreate(const QString& lockPath, const QString& token) {
    if (!QDir().mkdir(lockPath)) return false;
    // Another computer that found the new lock empty and stale may have removed it: then
    // there is nothing to put the owner into, and the lock is not ours.
    const QString owner = lockPath + u'/' + kOwnerMark + token;
    if (!QDir().mkdir(owner)) return false;
    QFile beat(owner + u'/' + kBeatMark + u'0');
    if (!beat.open(QIODevice::WriteOnly)) {
        release(lockPath, token);
        return false;
    }
    return true;
}

bool DirectoryLock::staleNow(Watch& watch, const Contents& now) const {
    const auto time = Clock::now();
    if (!watch.watching || watch.contents != now) {
        watch = Watch{now, time, true};
        return false;
    }
    return time - watch.since >= staleAfter_;
}

void DirectoryLock::takeOver(const QStringList& staleContents) {
    const QString takeoverToken = newToken();
    if (!tryCreate(takeoverPath_, takeoverToken)) {
        // Another computer is taking over, or died doing it: a takeover lock that nobody
        // changes for staleAfter is removed the same way as a stale lock.
        const Contents takeover = contentsOf(takeoverPath_);
        if (!takeover) {
            takeoverWatch_.watching = false;
        } else if (staleNow(takeoverWatch_, takeover)) {
            removeStale(takeoverPath_, *takeover);
        }
        return;
    }
    takeoverWatch_.watching = false;
    // Only the very lock that was watched goes; a lock given back and made afresh meanwhile
    // looks different and stays.
    if (contentsOf(path_) == staleContents) removeStale(path_, staleContents);
    release(takeoverPath_, takeoverToken);
}

void DirectoryLock::removeStale(const QString& lockPath, const QStringList& staleContents) const {
    if (staleContents == QStringList{kPlainFile}) {
        QFile::remove(lockPath);  // a lock file of an older copy
        return;
    }
    for (const QString& entry : staleContents) {
        if (entry.contains(u'/')) continue;
        // Moved by its name, which carries the owner's token: when that owner is gone, the
        // rename fails, whatever else now stands in the lock.
        const QString aside = lockPath + QStringLiteral(".gone-") + newToken();
        if (renamePath(lockPath + u'/' + entry, aside) != 0) continue;
        // Listed under a name never used before, so no cache can answer for it: a beat
        // since the watch means its holder lives, and it goes back where it was.
        if (entry.startsWith(kOwnerMark) &&
            contentsOf(aside) != entriesUnder(staleContents, entry) &&
            renamePath(aside, lockPath + u'/' + entry) == 0) {
            continue;
        }
        QDir(aside).removeRecursively();
        QFile::remove(aside);
    }
    // Only an empty directory goes: one that holds an owner is a living lock.
    QDir().rmdir(lockPath);
}

bool DirectoryLock::beat() {
    const std::lock_guard<std::mutex> guard(beatMutex_);
    if (lost_) return false;
    const QString owner = path_ + u'/' + kOwnerMark + token_ + u'/' + kBeatMark;
    if (renamePath(owner + QString::number(beatNumber_),
                   owner + QString::number(beatNumber_ + 1)) != 0) {
        return false;
    }
    ++beatNumber_;
    return true;
}

bool DirectoryLock::confirm() {
    // A beat that succeeds proves the owner, whose token nobody else has, is in the lock at
    // this moment. A failing one may be a share refusing for a moment, or a waiter that took
    // the lock for stale on a cached view and is about to put the owner back: only failing
    // for a while says the lock is gone.
    const auto until = Clock::now() + std::min<std::chrono::milliseconds>(staleAfter_ / 3,
                                                                          std::chrono::seconds(1));
    while (held()) {
        if (beat()) return true;
        if (Clock::now() >= until) lost_ = true;
        pauseBeforeRetry();
    }
    return false;
}

void DirectoryLock::beatUntilReleased() {
    const auto interval = std::max(
        std::chrono::duration_cast<std::chrono::milliseconds>(staleAfter_ / kBeatsPerStaleTime),
        kShortestBeat);
    std::unique_lock<std::mutex> lock(stopMutex_);
    while (!released_.wait_for(lock, interval, [this] { return releasing_; })) {
        lock.unlock();
        beat();
        lock.lock();
    }
}

void DirectoryLock::release(const QString& lockPath, const QString& token) const {
    const QString owner = kOwnerMark + token;
    QDir(lockPath + u'/' + owner).removeRecursively();
    const auto deadline = Clock::now() + kRemovePatience;
    for (;;) {
        // rmdir removes only an empty directory, so trying it again is always safe; a view
        // that still shows this owner may be the share's cache.
        if (QDir().rmdir(lockPath)) return;
        const Contents left = contentsOf(lockPath);
        if (!left || *left == QStringList{kPlainFile} || holdsAnOwnerBut(*left, owner)) return;
        if (Clock::now() >= deadline) return;
        QDir(lockPath + u'/' + owner).removeRecursively();
        pauseBeforeRetry();
    }
}

}  // namespace platform
