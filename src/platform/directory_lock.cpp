#include "platform/directory_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/retry_pause.h"

namespace platform {

namespace {

// A share may refuse the removal for a while after the last use of the directory, longer
// when the server is busy: the removal is tried again, after pauses, for this long.
constexpr std::chrono::seconds kRemovePatience{5};

bool exists(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0;
}

void removeWithRetries(const QByteArray& path) {
    const auto deadline = std::chrono::steady_clock::now() + kRemovePatience;
    for (;;) {
        if (::rmdir(path.constData()) == 0 || errno == ENOENT) return;
        // A plain file of that name, left by an older copy, goes too.
        if (errno == ENOTDIR && ::unlink(path.constData()) == 0) return;
        if (std::chrono::steady_clock::now() >= deadline) return;
        pauseBeforeRetry();
    }
}

// The age of a lock from its modification time; nothing when it cannot be looked up.
std::optional<qint64> ageInMilliseconds(const QByteArray& path) {
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) return std::nullopt;
    return QDateTime::currentMSecsSinceEpoch() - qint64(status.st_mtime) * 1000;
}

bool isOlderThan(const QByteArray& path, std::chrono::milliseconds age) {
    const auto actual = ageInMilliseconds(path);
    return actual && *actual > age.count();
}

bool isYoungerThan(const QByteArray& path, std::chrono::milliseconds age) {
    const auto actual = ageInMilliseconds(path);
    return actual && *actual <= age.count();
}

}  // namespace

DirectoryLock::DirectoryLock(const QString& path, std::chrono::milliseconds wait,
                             std::chrono::milliseconds staleAfter)
    : path_(QFile::encodeName(path)) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::mkdir(path_.constData(), 0777) == 0) {
            held_ = true;
            return;
        }
        if (errno == EEXIST || exists(path_)) takeOverIfStale(staleAfter);
        if (std::chrono::steady_clock::now() >= deadline) return;
        pauseBeforeRetry();
    }
}

DirectoryLock::~DirectoryLock() {
    if (held_) removeWithRetries(path_);
}

void DirectoryLock::takeOverIfStale(std::chrono::milliseconds staleAfter) const {
    if (!isOlderThan(path_, staleAfter)) return;
    const QByteArray aside =
        path_ + ".stale-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    if (std::rename(path_.constData(), aside.constData()) != 0) return;
    // Between the look at the age and the rename another computer may have taken the old
    // lock over and made its own: a lock that turns out young is a living one, put back.
    if (isYoungerThan(aside, staleAfter) && std::rename(aside.constData(), path_.constData()) == 0)
        return;
    removeWithRetries(aside);
}

}  // namespace platform
