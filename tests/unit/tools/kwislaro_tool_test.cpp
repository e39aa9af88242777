/*
 * Runs the command line tool in-process through runTool and checks its exit code and what it
 * writes to each output. The fixture makes a clean, a faulty, a missing and an oversized question
 * file in a temporary folder, which the tests pass as arguments. Findings and summaries are
 * expected on standard output, while unreadable files and wrong calls are reported on the error
 * output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../questions/check/check_fixture.h"
#include "questions/question_file_bytes.h"
#include "subcommands.h"

namespace {

using namespace check_test;

struct ToolRun {
    int exitCode = 0;
    QString out;
    QString err;
};

// The streams write into the strings of run and may hold text back, so both are flushed before the
// result is returned.
ToolRun runWith(const QStringList& arguments) {
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode = runTool(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

class Tool : public testing::Test {
  protected:
    QString write(const char* name, const QByteArray& bytes) {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString cleanFile() { return write("gut.txt", joined(cleanLines())); }
    QString faultyFile() {
        QList<QByteArray> lines = cleanLines();
        // Puts a 2 where only 0 (wrong) or 1 (right) may stand, which gives exactly one error at a
        // known line.
        lineAt(lines, keyLine(3, kAnswer2)) = "Antwort_2=2Lyon";
        return write("kaputt.txt", joined(lines));
    }
    // Only a path; nothing is written there, so reading it must fail.
    QString missingFile() { return folder_.filePath(QStringLiteral("fehlt.txt")); }
    QString folder() const { return folder_.path(); }
    QString emptyFolder() const {
        // The result is ignored, so calling this again when the folder exists does no harm.
        QDir(folder_.path()).mkdir(QStringLiteral("leer"));
        return folder_.filePath(QStringLiteral("leer"));
    }

  private:
    QTemporaryDir folder_;
};

// The game refuses a file of a size no question file can have before reading it; the check
// says so as its one error, and reads no more of it either.
TEST_F(Tool, CheckReportsAFileTheGameRefusesForItsSize) {
    // Created empty and then stretched to one byte over the limit, so no content of that size has
    // to be built in memory.
    const QString path = write("riesig.txt", {});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(kLargestQuestionFileBytes + 1));
    file.close();
    const ToolRun run = runWith({QStringLiteral("check"), path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.out.startsWith(path + QStringLiteral(": Fehler: Die Fragendatei ist 128 MB groß;")))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(Tool, CheckExitsByTheWorstFileItMet) {
    struct Case {
        QStringList files;
        int exitCode;
    };
    // The whole list is built before the first run, so every file and the empty subfolder exist by
    // the time folder() is checked. Code 0 means no errors, 1 means errors were found, and 2 means
    // a file could not be read or there was nothing to check. The highest code wins in whatever
    // order the files come.
    const QList<Case> cases = {
        {{cleanFile()}, 0},
        {{cleanFile(), faultyFile()}, 1},
        {{faultyFile(), missingFile()}, 2},
        {{missingFile(), cleanFile()}, 2},
        {{}, 2},
        {{folder()}, 1},  // both files written above, kaputt.txt among them
        {{emptyFolder()}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runWith(QStringList{QStringLiteral("check")} + c.files).exitCode, c.exitCode)
            << c.files.join(u' ').toStdString();
    }
}

TEST_F(Tool, CheckPrintsEachFindingWithFileAndLineThenTheSummary) {
    const QString faulty = faultyFile();
    const ToolRun run = runWith({QStringLiteral("check"), faulty, missingFile()});
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("%1:%2: Fehler: Die Antwort beginnt mit „2“; erlaubt sind 0 "
                                       "(falsch) und 1 (richtig).")
                            .arg(faulty)
                            .arg(keyLine(3, kAnswer2)));
    EXPECT_EQ(lines[1].toStdString(),
              (faulty + QStringLiteral(": 1 Fehler, 0 Warnungen (UTF-8).")).toStdString());
    // The missing file counts among the two files, but not as an error in the summary; it is
    // reported on the error output instead.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Zusammen: 2 Dateien geprüft, 1 Fehler")))
        << lines.last().toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("fehlt.txt: Die Datei kann nicht gelesen werden")))
        << run.err.toStdString();
}

TEST_F(Tool, HelpVersionAndWrongCalls) {
    const ToolRun help = runWith({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: kwislaro-tool BEFEHL")));
    // Goes through the real command table, so a new subcommand whose usage text is absent from the
    // help fails here.
    for (const Subcommand& command : subcommands()) {
        EXPECT_TRUE(help.out.contains(QLatin1String(command.usage))) << command.name;
    }
    const ToolRun version = runWith({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("kwislaro-tool ")));
    const ToolRun unknown = runWith({QStringLiteral("pruefen")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Unbekannter Befehl „pruefen“")));
    EXPECT_EQ(runWith({}).exitCode, 2);
}

}  // namespace
