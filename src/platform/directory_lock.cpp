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
    const QString prepared = prepare(path_, token_);
    const auto deadline = Clock::now() + wait;
    for (;;) {
        if (!prepared.isEmpty() && renameDirectoryNoReplace(prepared, path_) == 0) {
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
        if (Clock::now() >= deadline) break;
        if (whileWaiting) whileWaiting();
        pauseBeforeRetry();
    }
    // Never QDir("") here: that is the working directory.
    if (!prepared.isEmpty()) QDir(prepared).removeRecursively();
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

QString DirectoryLock::prepare(const QString& lockPath, const QString& token) {
    // Made beside the lock and renamed into its place whole, so a lock never stands without
    // its owner, and no owner ever enters a lock that stands.
    const QString prepared = lockPath + QStringLiteral(".new-") + token;
    const QString owner = prepared + u'/' + kOwnerMark + token;
    // mkdir, not mkpath: a folder that is gone (a share not mounted) is not made anew.
    if (QDir().mkdir(prepared) && QDir().mkdir(owner) &&
        QFile(owner + u'/' + kBeatMark + u'0').open(QIODevice::WriteOnly)) {
        return prepared;
    }
    QDir(prepared).removeRecursively();
    return QString();
}

bool DirectoryLock::tryCreate(const QString& lockPath, const QString& token) {
    const QString prepared = prepare(lockPath, token);
    if (prepared.isEmpty()) return false;
    if (renameDirectoryNoReplace(prepared, lockPath) == 0) return true;
    QDir(prepared).removeRecursively();
    return false;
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
    // The whole lock moves aside, whoever's it is by now: a rename moves one entry, so
    // nothing can be added to it or taken from it meanwhile.
    const QString aside = lockPath + QStringLiteral(".gone-") + newToken();
    if (renamePath(lockPath, aside) != 0) return;
    // Listed under a name never used before, so no cache can answer for it. What was
    // watched goes; anything else is a living lock (its holder beat, or it was made afresh)
    // and goes back where it was.
    if (contentsOf(aside) != staleContents && renameDirectoryNoReplace(aside, lockPath) == 0) {
        return;
    }
    // Back it cannot go when a new lock stands there already; its holder finds out at its
    // next beat and saves nothing.
    QDir(aside).removeRecursively();
    QFile::remove(aside);  // a lock file of an older copy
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
    const QString gone = lockPath + QStringLiteral(".gone-") + token;
    const auto deadline = Clock::now() + kRemovePatience;
    // Out by its token: when the owner is no longer in the lock, the lock is not ours to
    // touch at all.
    for (;;) {
        const int error = renamePath(lockPath + u'/' + owner, gone);
        if (error == 0) break;
        if (error == ENOENT || error == ENOTDIR || Clock::now() >= deadline) return;
        pauseBeforeRetry();
    }
    QDir(gone).removeRecursively();
    for (;;) {
        // rmdir removes only an empty directory, so trying it again is always safe.
        if (QDir().rmdir(lockPath)) return;
        const Contents left = contentsOf(lockPath);
        if (!left || *left == QStringList{kPlainFile} || holdsAnOwnerBut(*left, owner)) return;
        if (Clock::now() >= deadline) return;
        pauseBeforeRetry();
    }
}

}  // namespace platform
