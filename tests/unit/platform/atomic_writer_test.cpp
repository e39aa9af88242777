#include "platform/atomic_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "../support/fail_device.h"
#include "platform/errors.h"

namespace {

using platform::InputOutputError;
using platform::LineWriter;
using platform::saveFileAtomically;
using platform::writeAllBytes;
using test_support::FailDevice;

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string errorTextOfSave(const QString& path, const QByteArray& bytes) {
    try {
        saveFileAtomically(path, bytes);
    } catch (const InputOutputError& error) {
        return error.text().toStdString();
    }
    return "<no error>";
}

TEST(LineWriter, EncodesAndEndsEveryLineWithCrLf) {
    LineWriter writer;
    writer.writeLine(u"Min=100 €");
    writer.writeLine(u"");
    writer.writeLine(QByteArrayView("Antwort_1=1a\tb"));
    EXPECT_EQ(writer.bytes(), QByteArray("Min=100 \x80\r\n\r\nAntwort_1=1a\tb\r\n"));
}

TEST(WriteAllBytes, ThrowsWhenTheDeviceFails) {
    FailDevice device(5);
    try {
        writeAllBytes(device, "0123456789");
        FAIL() << "no error thrown";
    } catch (const InputOutputError& error) {
        EXPECT_EQ(error.text().toStdString(), "I/O-Fehler 101");
    }
    EXPECT_EQ(device.written(), "01234");
}

TEST(WriteAllBytes, ContinuesAfterPartialWrites) {
    FailDevice device(10, 3);
    writeAllBytes(device, "0123456789");
    EXPECT_EQ(device.written(), "0123456789");
}

class SaveFileAtomically : public testing::Test {
  protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    QStringList folderEntries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir folder_;
};

TEST_F(SaveFileAtomically, ReplacesTheContent) {
    const QString target = path(QStringLiteral("fragen.txt"));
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
    writeFile(target + QStringLiteral("/inside"), "old");
    EXPECT_EQ(errorTextOfSave(target, "new\r\n"), "I/O-Fehler 5");
    EXPECT_EQ(readFile(target + QStringLiteral("/inside")), "old");
    EXPECT_EQ(folderEntries(folder_.path()), QStringList{QStringLiteral("fragen.txt")});
}

// A 64 KiB file system, full to the last block.
class SaveFileOnFullDisk : public SaveFileAtomically {
  protected:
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
    void TearDown() override {
        if (mounted_) {
            const QByteArray command = "umount '" + QFile::encodeName(mountPoint_) + "'";
            EXPECT_EQ(std::system(command.constData()), 0);
        }
    }
    void fillDisk() {
        QFile filler(mountPoint_ + QStringLiteral("/filler"));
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
    writeFile(target, old);
    fillDisk();

    EXPECT_EQ(errorTextOfSave(target, QByteArray(32 * 1024, 'n')), "I/O-Fehler 112");
    EXPECT_EQ(readFile(target), old);
    QStringList entries = folderEntries(mountPoint_);
    entries.sort();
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
    ASSERT_EQ(std::system(unbind.constData()), 0);
    EXPECT_NE(error, "<no error>");
    EXPECT_EQ(readFile(target), "old\r\n");
    QStringList entries = folderEntries(folder_.path());
    entries.sort();
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("elsewhere.txt"), QStringLiteral("fragen.txt")}));
}

}  // namespace
