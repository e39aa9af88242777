/*
 * Checks that saving a file replaces it whole or not at all, and that the folder holds no
 * temporary afterwards. The tests put an old version in place, save a new one over it with
 * saveFileAtomically, then compare the target's bytes, the folder's listing or both, since a save
 * can go right for one and wrong for the other. Failures come from a substitute medium, real
 * mounts, killed child processes and a folder standing at the target. Tests that need a mount skip
 * themselves where the system refuses it.
 */
#include "platform/atomic_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/errors.h"
#include "platform/save_target.h"
#include "platform/save_temporaries.h"
#include "support/failing_save_medium.h"

namespace {

using platform::InputOutputError;
using platform::LineWriter;
using platform::saveFileAtomically;
using test_support::FailingSaveMedium;

// A file that cannot be opened gives a text no test expects, so the comparison that follows fails
// and shows why.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

// Must return void, because the ASSERT macros return from the function they stand in. A failure
// here is recorded, but the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Turns the outcome of a save into a text to compare. Only InputOutputError is caught, so another
// exception leaves the helper and fails the test.
std::string errorTextOfSave(const QString& path, const QByteArray& bytes) {
    try {
        saveFileAtomically(path, bytes);
    } catch (const InputOutputError& error) {
        return error.text().toStdString();
    }
    return "<no error>";
}

// The text line is encoded, so € becomes the single byte 0x80, while the byte line goes in as it
// is, tab included. The empty line still adds its CR LF, which gives two line ends in a row.
TEST(LineWriter, EncodesAndEndsEveryLineWithCrLf) {
    LineWriter writer;
    writer.writeLine(u"Min=100 €");
    writer.writeLine(u"");
    writer.writeLine(QByteArrayView("Antwort_1=1a\tb"));
    EXPECT_EQ(writer.bytes(), QByteArray("Min=100 \x80\r\n\r\nAntwort_1=1a\tb\r\n"));
}

class SaveFileAtomically : public testing::Test {
  protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    // Hidden entries are listed too, so a temporary whose name begins with a dot would not escape
    // the checks.
    QStringList folderEntries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir folder_;
};

TEST_F(SaveFileAtomically, ReplacesTheContent) {
    const QString target = path(QStringLiteral("fragen.txt"));
    // The old content is far longer than the new one, so a save that merely overwrote the
    // beginning would leave a tail of x behind.
    writeFile(target, QByteArray(5000, 'x'));
    saveFileAtomically(target, "[Thema]\r\nThema=\x80\r\n");
    EXPECT_EQ(readFile(target), QByteArray("[Thema]\r\nThema=\x80\r\n"));
    EXPECT_EQ(folderEntries(folder_.path()), QStringList{QStringLiteral("fragen.txt")});
}

TEST_F(SaveFileAtomically, CreatesAMissingFile) {
    const QString target = path(QStringLiteral("neu.txt"));
    saveFileAtomically(target, "a\r\n");
    EXPECT_EQ(readFile(target), "a\r\n");
}

TEST_F(SaveFileAtomically, FolderThatDoesNotExist) {
    EXPECT_EQ(errorTextOfSave(path(QStringLiteral("fehlt/neu.txt")), "a\r\n"), "I/O-Fehler 3");
    EXPECT_TRUE(folderEntries(folder_.path()).isEmpty());
}

TEST_F(SaveFileAtomically, TargetThatCannotBeReplacedStaysAsItWas) {
    // Root may write anywhere, but nobody can replace a folder by a file.
    const QString target = path(QStringLiteral("fragen.txt"));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("fragen.txt")));
    // The file inside shows afterwards that the refused save did not touch the folder's content
    // either.
    writeFile(target + QStringLiteral("/inside"), "old");
    EXPECT_EQ(errorTextOfSave(target, "new\r\n"), "I/O-Fehler 5");
    EXPECT_EQ(readFile(target + QStringLiteral("/inside")), "old");
    EXPECT_EQ(folderEntries(folder_.path()), QStringList{QStringLiteral("fragen.txt")});
}

// Every step that can fail on a real disk, without needing one that is full.
TEST_F(SaveFileAtomically, AFailingStepKeepsTheOldFileAndLeavesNothingBehind) {
    // The new content has 10000 bytes, so the limits 100 and 4097 make the write fail when part of
    // it has gone through, and 0 before any has. The number in the message follows the errno, not
    // the step: ENOSPC gives 112 for Write and for Flush alike.
    const struct {
        FailingSaveMedium::Step step;
        qint64 bytesBeforeFailure;
        int error;
        const char* message;
    } cases[] = {
        {FailingSaveMedium::Step::Write, 0, ENOSPC, "I/O-Fehler 112"},
        {FailingSaveMedium::Step::Write, 4097, ENOSPC, "I/O-Fehler 112"},
        {FailingSaveMedium::Step::Write, 100, EIO, "I/O-Fehler 101"},
        {FailingSaveMedium::Step::Flush, 0, ENOSPC, "I/O-Fehler 112"},
        {FailingSaveMedium::Step::Flush, 0, EIO, "I/O-Fehler 101"},
        {FailingSaveMedium::Step::Rename, 0, EACCES, "I/O-Fehler 5"},
    };
    const QString target = path(QStringLiteral("fragen.txt"));
    const QByteArray old = QByteArray("[Thema]\r\nalt\r\n").repeated(100);
    writeFile(target, old);
    for (const auto& failure : cases) {
        {
            // The medium is not handed to the save; it takes effect by being alive. The inner
            // block ends its life before the checks and before the next case builds its own.
            const FailingSaveMedium medium(failure.step, failure.bytesBeforeFailure, failure.error);
            EXPECT_EQ(errorTextOfSave(target, QByteArray(10000, 'n')), failure.message);
        }
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(folderEntries(folder_.path()), QStringList{QStringLiteral("fragen.txt")});
    }
    // With no medium alive the same target saves normally, so the failures left nothing that
    // blocks a later save.
    saveFileAtomically(target, "neu\r\n");
    EXPECT_EQ(readFile(target), "neu\r\n");
}

// What a killed save leaves is removed by the next save of the same file, and only that.
TEST_F(SaveFileAtomically, RemovesLeftoversOfTheSameTargetOnly) {
    const QString target = path(QStringLiteral("quiz.txt"));
    // Near misses that must survive: the leftover of another target, a name with seven characters
    // instead of six before the last .tmp, and a plain .tmp without the marker. quiz.txt itself is
    // in the list because it exists before and after, only with new content.
    const QStringList kept = {QStringLiteral("anderes.txt.kwislaro-a1b2c3.tmp"),
                              QStringLiteral("quiz.txt.kwislaro-zu-lang.tmp"),
                              QStringLiteral("quiz.txt.tmp"), QStringLiteral("quiz.txt")};
    for (const QString& name : kept) writeFile(path(name), "x");
    writeFile(path(QStringLiteral("quiz.txt.kwislaro-a1b2c3.tmp")), QByteArray(3000, 'c'));
    // A save that is still writing holds its temporary, which must stay.
    const platform::SaveTemporary running(target);
    ASSERT_TRUE(running.isOpen());

    saveFileAtomically(target, "neu\r\n");
    QStringList expected = kept;
    // The running save's temporary has a name chosen at run time, so it is taken from the object.
    // Both lists are sorted because the comparison depends on order.
    expected << QFileInfo(QFile::decodeName(running.path())).fileName();
    expected.sort();
    QStringList entries = folderEntries(folder_.path());
    entries.sort();
    EXPECT_EQ(entries, expected);
}

TEST_F(SaveFileAtomically, KeepsThePermissionsOfTheFileItReplaces) {
    const QString target = path(QStringLiteral("quiz.txt"));
    writeFile(target, "alt");
    // QFile::permissions also reports what the current user may do, so the User flags have to be
    // in the expected value beside the Owner flags for the two to be equal.
    const QFile::Permissions ownerOnly =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(target, ownerOnly));
    saveFileAtomically(target, "neu");
    EXPECT_EQ(QFile::permissions(target), ownerOnly);
}

// Kills at random moments of a 3 MB save: the file is always one whole version, and the
// next save leaves nothing of ours beside it.
TEST_F(SaveFileAtomically, AKillAtAnyMomentLosesNothingAndLeavesNothingAfterTheNextSave) {
    const QString target = path(QStringLiteral("quiz.txt"));
    const QByteArray first(3 * 1024 * 1024, 'a');
    const QByteArray second(3 * 1024 * 1024, 'b');
    saveFileAtomically(target, first);
    // The pause before the kill is 1000 µs plus 2777 * kill modulo 20000: 1000 µs for kill 0,
    // 20439 for kill 7, then 3216 for kill 8. The kills thus land at different places in the save,
    // and the sequence is the same in every run.
    for (int kill = 0; kill < 12; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves without end, so it is still at work whenever the signal comes. Odd
            // and even rounds write different content, which lets a mixture of two versions show
            // up as neither.
            for (;;) saveFileAtomically(target, kill % 2 ? first : second);
        }
        ::usleep(static_cast<useconds_t>(1000 + 2777 * kill % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const QByteArray content = readFile(target);
        EXPECT_TRUE(content == first || content == second) << "kill " << kill;
    }
    saveFileAtomically(target, first);
    EXPECT_EQ(folderEntries(folder_.path()), QStringList{QStringLiteral("quiz.txt")});
}

// A 64 KiB file system, full to the last block.
class SaveFileOnFullDisk : public SaveFileAtomically {
  protected:
    // A skip or failure here still leads to TearDown, so mounted_ is set only once the mount has
    // succeeded.
    void SetUp() override {
        mountPoint_ = path(QStringLiteral("tiny"));
        ASSERT_TRUE(QDir().mkpath(mountPoint_));
        const QByteArray command =
            "mount -t tmpfs -o size=64k tmpfs '" + QFile::encodeName(mountPoint_) + "' 2>/dev/null";
        if (std::system(command.constData()) != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here";
        }
        mounted_ = true;
    }
    // The file system has to be unmounted before folder_ is destroyed, because a folder cannot be
    // removed while something is mounted in it.
    void TearDown() override {
        if (mounted_) {
            const QByteArray command = "umount '" + QFile::encodeName(mountPoint_) + "'";
            EXPECT_EQ(std::system(command.constData()), 0);
        }
    }
    void fillDisk() {
        QFile filler(mountPoint_ + QStringLiteral("/filler"));
        // Unbuffered, so that each write reports at once whether the disk took the block. With a
        // buffer, writes would seem to succeed after the space had run out.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    QString mountPoint_;
    bool mounted_ = false;
};

TEST_F(SaveFileOnFullDisk, KeepsTheOldFileByteForByte) {
    const QString target = mountPoint_ + QStringLiteral("/fragen.txt");
    QByteArray old;
    for (int i = 0; i < 100; ++i) old += "Antwort_" + QByteArray::number(i) + "=1\x80\r\n";
    // The old file is written first, while there is room; fillDisk then takes the rest, and the 32
    // KiB of the new version find no space.
    writeFile(target, old);
    fillDisk();

    EXPECT_EQ(errorTextOfSave(target, QByteArray(32 * 1024, 'n')), "I/O-Fehler 112");
    EXPECT_EQ(readFile(target), old);
    QStringList entries = folderEntries(mountPoint_);
    entries.sort();
    // The filler stays until the end, so the disk is still full while the old file is read back.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("filler"), QStringLiteral("fragen.txt")}));
}

// The target is a mount point of its own (a file bound over it): every write succeeds, and
// only the final rename onto it fails, with EBUSY.
TEST_F(SaveFileAtomically, FailingRenameKeepsTheOldFile) {
    const QString target = path(QStringLiteral("fragen.txt"));
    const QString other = path(QStringLiteral("elsewhere.txt"));
    writeFile(target, "old\r\n");
    writeFile(other, "bound\r\n");
    const QByteArray bind = "mount --bind '" + QFile::encodeName(other) + "' '" +
                            QFile::encodeName(target) + "' 2>/dev/null";
    if (std::system(bind.constData()) != 0) GTEST_SKIP() << "cannot bind-mount here";
    const std::string error = errorTextOfSave(target, "new\r\n");
    const QByteArray unbind = "umount '" + QFile::encodeName(target) + "'";
    // The bind mount hides the old file, so it has to go before the target is read; otherwise the
    // check would see the content of elsewhere.txt.
    ASSERT_EQ(std::system(unbind.constData()), 0);
    EXPECT_NE(error, "<no error>");
    EXPECT_EQ(readFile(target), "old\r\n");
    QStringList entries = folderEntries(folder_.path());
    entries.sort();
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("elsewhere.txt"), QStringLiteral("fragen.txt")}));
}

// A FIFO somebody reads gets the bytes through it and stays a FIFO.
TEST(SaveOntoASpecialFile, WritesThroughAFifoThatIsRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a FIFO for reading blocks until a writer opens it, so the reader needs a thread of
    // its own. Its readAll returns when the writer closes.
    std::thread reader([&] {
        QFile file(fifo);
        if (file.open(QIODevice::ReadOnly)) received = file.readAll();
    });
    // The reader must be there before the save opens the FIFO.
    for (int i = 0; i < 500; ++i) {
        try {
            saveFileAtomically(fifo, "Thema=Tiere\r\n");
            break;
        } catch (const platform::SaveTargetError&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The join comes before received is read, as the thread writes that variable without a lock.
    reader.join();
    EXPECT_EQ(received, QByteArray("Thema=Tiere\r\n"));
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

}  // namespace
