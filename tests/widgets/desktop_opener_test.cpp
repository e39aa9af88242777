// The handbook link and the celebration file go to the desktop's opener; a recording opener
// on PATH shows what it was given, an empty PATH what the user is told.
#include "ui/qt/desktop_opener.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DesktopOpener : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        ASSERT_TRUE(files.isValid());
        savedPath = qgetenv("PATH");
        handbook = files.filePath(QStringLiteral("handbuch.html"));
        QFile page(handbook);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    // PATH belongs to the whole process, so it is put back for the tests that follow.
    void TearDown() override { qputenv("PATH", savedPath); }

    // An xdg-open that writes down its arguments.
    void putRecordingOpenerOnPath() {
        const QString script = bin.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes under a .part name and then renames, so the record appears only once
        // complete. "$*" joins all arguments, so a second argument would spoil the comparison with
        // the bare file name.
        file.write(
            QStringLiteral("#!/bin/sh\nprintf '%s' \"$*\" > '%1.part' && /bin/mv '%1.part' '%1'\n")
                .arg(record())
                .toUtf8());
        file.close();
        // A file made by QFile lacks the execute bit, and a PATH search needs it.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        // bin comes first, so the script wins over an installed xdg-open.
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + savedPath);
    }
    QString record() const { return files.filePath(QStringLiteral("opened")); }

    QTemporaryDir bin;
    QTemporaryDir files;
    QByteArray savedPath;
    QString handbook;
};

TEST_F(DesktopOpener, AFileGoesToTheDesktopsOpenerByItsFullName) {
    putRecordingOpenerOnPath();
    EXPECT_EQ(ui::qt::openWithDesktop(handbook), std::nullopt);
    // The script runs as its own process, so its record may come later than the return.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record()), 10000);
    QFile opened(record());
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(opened.readAll()), handbook);
}

TEST_F(DesktopOpener, SaysWhyWhenItCannotOpen) {
    qputenv("PATH", bin.path().toLocal8Bit());  // no opener in it
    const std::optional<QString> noOpener = ui::qt::openWithDesktop(handbook);
    ASSERT_TRUE(noOpener);
    EXPECT_TRUE(noOpener->contains(QStringLiteral("xdg-open"))) << noOpener->toStdString();

    // With an opener in place, the complaint must be about the missing file.
    putRecordingOpenerOnPath();
    const std::optional<QString> missing =
        ui::qt::openWithDesktop(files.filePath(QStringLiteral("fehlt.html")));
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, QStringLiteral("Die Datei gibt es nicht."));
    EXPECT_FALSE(QFile::exists(record()));
}

}  // namespace
