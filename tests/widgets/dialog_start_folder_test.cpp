/*
 * Checks which folder a file dialog starts in for a requested folder and a fallback, running a
 * table of cases against real folders in a temporary directory.
 */
#include "ui/qt/dialog_start_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "qt_printers.h"

namespace {

TEST(DialogStartFolder, MissingFolderFallsBackToTheExampleFolderThenHome) {
    QTemporaryDir scratch;
    const QString school = scratch.filePath(QStringLiteral("schule"));
    const QString examples = scratch.filePath(QStringLiteral("beispiele"));
    // Left uncreated on purpose, unlike the two folders above it, so a case can ask for a folder
    // that does not exist.
    const QString missing = scratch.filePath(QStringLiteral("fehlt"));
    ASSERT_TRUE(QDir().mkpath(school));
    ASSERT_TRUE(QDir().mkpath(examples));

    struct Case {
        QString requested, fallback, expected;
    };
    // An empty request stays empty even though a fallback is given; a missing folder leads to the
    // fallback, and to home once that is empty or missing as well.
    const Case cases[] = {
        {school, examples, school},
        {QString(), examples, QString()},  // the platform's own default
        {missing, examples, examples},
        {QStringLiteral("C:\\QZR"), examples, examples},
        // A settings file with Unix line ends: the whole file reads as one line.
        {school + QStringLiteral("\n; Kommentar\n"), examples, school},
        {missing, QString(), QDir::homePath()},
        {missing, missing, QDir::homePath()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::qt::dialogStartFolder(c.requested, c.fallback), c.expected)
            << c.requested.toStdString();
    }
}

}  // namespace
