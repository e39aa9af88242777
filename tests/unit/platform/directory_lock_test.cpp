/*
 * Checks a lock that is a folder on disk, kept alive by its holder's heartbeat and open to
 * takeover once the beat stops. The constructor takes the path, how long to wait for the lock and
 * after what time a silent holder counts as stale; held() then tells whether it was obtained, and
 * confirm() checks that it still is. The end of the object's life gives the lock back. Crashed
 * holders are imitated by creating their folders by hand.
 */
#include "platform/directory_lock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::DirectoryLock;

class DirectoryLockTest : public testing::Test {
  protected:
    QString lockPath() const { return dir_.filePath(QStringLiteral("liste.lock")); }
    QStringList folderEntries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // What a computer that crashed while holding it leaves: an owner that never beats again.
    void leaveLockOfACrashedHolder(const QString& path) const {
        ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/owner-0123456789abcdef")));
        ASSERT_TRUE(QFile(path + QStringLiteral("/owner-0123456789abcdef/beat-7"))
                        .open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir_;
};

TEST_F(DirectoryLockTest, LivingHolderKeepsItsLockHoweverLongOthersWait) {
    // A free lock is obtained even with a waiting time of zero.
    DirectoryLock holder(lockPath(), 0ms, 100ms);
    ASSERT_TRUE(holder.held());
    // Six times the stale time: its heartbeat keeps it fresh all along.
    const DirectoryLock other(lockPath(), 600ms, 100ms);
    EXPECT_FALSE(other.held());
    EXPECT_TRUE(holder.confirm());
}

TEST_F(DirectoryLockTest, LockOfACrashedHolderIsTakenOverAndGivenBackClean) {
    // A takeover lock left by a computer that crashed while taking over goes the same way.
    const struct {
        const char* left;
        bool takeoverLeftToo;
    } cases[] = {{"lock", false}, {"lock and takeover lock", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        leaveLockOfACrashedHolder(lockPath());
        if (c.takeoverLeftToo) leaveLockOfACrashedHolder(lockPath() + QStringLiteral(".takeover"));
        const auto start = std::chrono::steady_clock::now();
        {
            DirectoryLock lock(lockPath(), 5s, 150ms);
            EXPECT_TRUE(lock.held());
            // Silence can only be established by watching the beat for the whole stale time, so a
            // quicker success would mean a lock was taken from a holder that might be alive.
            EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
            EXPECT_TRUE(lock.confirm());
        }
        // Checked after the block has destroyed the lock: neither the lock folder nor the takeover
        // folder may remain.
        EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(u' ').toStdString();
    }
}

TEST_F(DirectoryLockTest, HolderWhoseLockWasTakenOverKnowsIt) {
    // The long stale time keeps staleness out of this test; only the moved owner folder can cost
    // the holder its lock.
    DirectoryLock holder(lockPath(), 0ms, 1min);
    ASSERT_TRUE(holder.held());
    const QStringList owners = QDir(lockPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(owners.size(), 1);
    ASSERT_TRUE(QDir().rename(lockPath() + u'/' + owners[0], dir_.filePath(QStringLiteral("weg"))));
    // confirm() is asked first, and held() has to agree with it afterwards.
    EXPECT_FALSE(holder.confirm());
    EXPECT_FALSE(holder.held());
}

}  // namespace
