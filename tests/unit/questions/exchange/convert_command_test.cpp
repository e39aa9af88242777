// kwislaro-tool convert: formats from the extension or named, findings printed, exit codes,
// and the files it refuses to touch.
#include "convert_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "exchange_fixtures.h"

namespace {

// Each test gets a folder of its own, removed with the fixture. output_ and errors_ hold the text
// of the last run only, since run empties them first.
class ConvertCommand : public testing::Test {
  protected:
    QString path(const char* name) const { return folder_.filePath(QLatin1String(name)); }

    void put(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened gives empty bytes, just like an empty one, so the tests ask
    // QFile::exists where a file must be absent.
    QByteArray content(const char* name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int run(const QStringList& arguments) {
        output_.clear();
        errors_.clear();
        QTextStream out(&output_);
        QTextStream err(&errors_);
        return runConvertCommand(arguments, out, err);
    }

    QTemporaryDir folder_;
    QString output_;
    QString errors_;
};

TEST_F(ConvertCommand, ConvertsByExtensionAndBackToTheSameQuestionFile) {
    put("quiz.txt", exchange_test::fixture("round_trip.txt"));
    EXPECT_EQ(run({path("quiz.txt"), path("quiz.gift")}), 0) << errors_.toStdString();
    // The range travels in a comment. The way back needs it, because a GIFT question without this
    // note is read as 0 to 500000.
    EXPECT_TRUE(content("quiz.gift").contains("// kwislaro: Min=100 Max=500"));
    EXPECT_TRUE(output_.endsWith(QStringLiteral("umgewandelt (0 Fehler, 1 Warnung).\n")));
    EXPECT_EQ(run({path("quiz.gift"), path("back.xml")}), 0);
    EXPECT_EQ(run({path("back.xml"), path("back.txt")}), 0);
    // Compared byte for byte after three conversions, so whatever a format on the way drops shows
    // up here.
    EXPECT_EQ(content("back.txt"), content("quiz.txt"));
}

// The extension .txt stands for the game's question file, so Aiken must be named. The two runs
// cover both spellings of an option: --from=aiken in one argument and --to aiken in two.
TEST_F(ConvertCommand, AikenIsNamedAndItsFindingsArePrintedWithLines) {
    put("fragen.txt", exchange_test::fixture("sample.aiken.txt"));
    EXPECT_EQ(run({path("fragen.txt"), path("fragen.gift"), QStringLiteral("--from=aiken")}), 0);
    EXPECT_TRUE(output_.contains(path("fragen.txt") +
                                 QStringLiteral(":16: Warnung: Frage 3 übersprungen")));
    EXPECT_TRUE(output_.contains(QStringLiteral("2 Fragen aus")));
    EXPECT_EQ(run({path("fragen.gift"), path("wieder.aiken"), QStringLiteral("--to"),
                   QStringLiteral("aiken")}),
              0);
    EXPECT_TRUE(content("wieder.aiken").contains("ANSWER: B"));
}

// What the question file's reader cut is named with its line; the summary counts the
// questions written, not those read.
TEST_F(ConvertCommand, SaysWhatItCutAndCountsWhatItWrote) {
    const QByteArray section =
        "FZ2=\r\nFZ3=\r\nMin=0\r\nMax=500\r\nAntwort_1=1a\r\n"
        "Antwort_2=0b\r\nAntwort_3=0c\r\nAntwort_4=0d\r\n";
    put("lang.txt", "[Thema]\r\nThema=T\r\nFragen=2\r\nAutor=\r\n\r\n[1]\r\nFZ1=" +
                        QByteArray(324, 'x') + "\r\n" + section + "\r\n[2]\r\nFZ1=Zwei?\r\n" +
                        QByteArray(section).replace("Antwort_1=1a", "Antwort_1=0a"));
    EXPECT_EQ(run({path("lang.txt"), path("lang.gift")}), 0) << errors_.toStdString();
    EXPECT_TRUE(
        output_.contains(path("lang.txt") +
                         QStringLiteral(":7: Warnung: Frage 1: Die Fragezeile hat 324 Zeichen; das "
                                        "Spiel nimmt nur die ersten 120.")))
        << output_.toStdString();
    // Question 2 has no right answer: GIFT cannot hold it, and it is not counted.
    EXPECT_TRUE(output_.contains(QStringLiteral("Frage 2 nicht geschrieben")));
    EXPECT_TRUE(output_.contains(QStringLiteral("1 Frage aus"))) << output_.toStdString();
}

TEST_F(ConvertCommand, RefusesUnclearRequestsWithoutTouchingAFile) {
    put("quiz.txt", exchange_test::fixture("round_trip.txt"));
    // In order: no output, an unknown extension, an unknown format, an option without its value,
    // an unknown option, the input itself as output, and an input that does not exist. The sixth
    // reaches the same file by going up and back into the folder, so comparing the path strings
    // would not notice it; its --to=gift leaves the shared file as the reason to refuse.
    const QStringList refused[] = {
        {path("quiz.txt")},
        {path("quiz.txt"), path("quiz.doc")},
        {path("quiz.txt"), path("a.gift"), QStringLiteral("--to"), QStringLiteral("pdf")},
        {path("quiz.txt"), path("a.gift"), QStringLiteral("--from")},
        {path("quiz.txt"), path("a.gift"), QStringLiteral("--schnell")},
        {path("quiz.txt"), path("../") + QDir(path("")).dirName() + QStringLiteral("/quiz.txt"),
         QStringLiteral("--to=gift")},
        {path("fehlt.gift"), path("a.txt")},
    };
    for (const QStringList& arguments : refused) {
        EXPECT_EQ(run(arguments), 2) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(errors_.isEmpty());
    }
    EXPECT_EQ(content("quiz.txt"), exchange_test::fixture("round_trip.txt"));
    EXPECT_FALSE(QFile::exists(path("a.gift")));
    EXPECT_FALSE(QFile::exists(path("a.txt")));
}

// Exit code 1 marks a clear request that yields no question, unlike the 2 for a refused one. The
// XML breaks off inside a question and the GIFT holds only a true/false question, which is
// skipped. The old target must survive both runs.
TEST_F(ConvertCommand, WritesNothingWhenTheInputHoldsNoQuestionToTake) {
    put("alt.txt", "bleibt");
    put("kaputt.xml", "<quiz><question type=\"multichoice\">");
    put("leer.gift", "Wahr? {T}\n");
    EXPECT_EQ(run({path("kaputt.xml"), path("alt.txt")}), 1);
    EXPECT_TRUE(
        output_.contains(QStringLiteral(": Fehler: Die XML-Datei endet mitten in einer Frage")));
    EXPECT_EQ(run({path("leer.gift"), path("alt.txt")}), 1);
    EXPECT_EQ(content("alt.txt"), "bleibt");
}

// A target that is not a regular file is written through or refused, and stays what it was.
TEST_F(ConvertCommand, OutputsThatAreNoRegularFileStayWhatTheyAre) {
    put("quiz.txt", exchange_test::fixture("round_trip.txt"));
    // Nobody reads this pipe. An ordinary blocking open for writing would wait for a reader, so
    // the command must refuse or the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("schleife-b"), path("schleife-a")));
    ASSERT_TRUE(QFile::link(path("schleife-a"), path("schleife-b")));
    const struct {
        QString target;
        int exitCode;
        const char* says;
    } cases[] = {
        {QStringLiteral("/dev/null"), 0, "umgewandelt"},
        {path("pipe"), 2, "Pipe ohne Leser"},
        {path("schleife-a"), 2, "Verknüpfungen"},
        {folder_.path(), 2, "kann nicht geschrieben werden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        struct stat before {};
        // lstat looks at the entry itself; stat would follow the links and fail on the loop.
        ASSERT_EQ(::lstat(QFile::encodeName(c.target).constData(), &before), 0);
        EXPECT_EQ(run({path("quiz.txt"), c.target, QStringLiteral("--to=gift")}), c.exitCode);
        EXPECT_TRUE((output_ + errors_).contains(QString::fromUtf8(c.says)))
            << errors_.toStdString();
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(c.target).constData(), &after), 0);
        // A new file renamed over the target would show another inode. The mode compared next also
        // holds the kind of file.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    EXPECT_EQ(QFile::symLinkTarget(path("schleife-b")), path("schleife-a"));
    // Only quiz.txt counts as a file here. Hidden is included so that a leftover temporary file
    // with a leading dot would show.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
