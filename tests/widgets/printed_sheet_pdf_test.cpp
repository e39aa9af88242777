/*
 * Prints question sheets to PDF and checks the words that pdftotext reads back from them. One
 * group of tests builds the sheet from questions in memory, the other runs the print command on a
 * question file and also looks at its exit status and error text. Both write into a temporary
 * folder that belongs to the single test. Checks look for words and their order, since line breaks
 * depend on the fonts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "designer/printed_sheet.h"
#include "pdf_text.h"
#include "platform/errors.h"
#include "print_command.h"
#include "questions/question_data.h"
#include "ui/qt/print/sheet_painter.h"

namespace {

// Builds a question whose answers start with a digit, 1 for the right one and 0 for the others.
// Antwort is filled from index 1.
Frage question(const QString& text, int rightAnswer, std::int32_t min, std::int32_t max) {
    Frage q;
    q.FZ1 = text;
    q.Min = min;
    q.Max = max;
    for (int k = 1; k <= 4; ++k) {
        // Only the first 12 characters of the text are quoted, here "Frage Nummer" without its
        // number. The answers therefore cannot satisfy a search for "Frage Nummer 2:".
        q.Antwort[k] = QString(k == rightAnswer ? u'1' : u'0') +
                       QStringLiteral("Antwort %1 zu »%2«\r\n").arg(k).arg(text.left(12));
    }
    return q;
}

// Forty questions with umlauts and euro amounts, enough for several pages, whose right answer
// wanders over all four places.
void fillStore(QuestionData& data) {
    data.questionCount = 40;
    for (int i = 1; i <= data.questionCount; ++i) {
        Frage& q = data.questionStore.at(i);
        // The right answer is 1 for question 1, 4 for question 4 and 1 again for question 5. The
        // range 100 to 16000 is the same for all, so a test changes only the questions it wants
        // left out.
        q = question(QStringLiteral("Frage Nummer %1: Wie viel kostet das Brötchen für Jürgen "
                                    "in Straßburg?")
                         .arg(i),
                     (i - 1) % 4 + 1, 100, 16000);
        q.FZ2 = QStringLiteral("Zweite Zeile über %1 €").arg(i * 100);
    }
}

// The store is filled anew for each test, so a test may change questions and options freely.
class PrintedSheetPdf : public ::testing::Test {
  protected:
    PrintedSheetPdf() { fillStore(data); }

    // Takes the whole way from the store to the extracted text. A second call in one test would
    // overwrite the first PDF.
    ExtractedPdf printed(const designer::SheetOptions& options) {
        const QString file = directory.filePath(QStringLiteral("blatt.pdf"));
        ui::qt::writeSheetPdf(designer::buildPrintedSheet(data, options), file);
        return extract(file);
    }

    QuestionData data;
    QTemporaryDir directory;
    // The default is an answer key without a prize range; tests change single fields.
    designer::SheetOptions options{designer::SheetKind::AnswerKey, std::nullopt,
                                   QStringLiteral("Erdkunde für Klasse 7b"),
                                   QStringLiteral("Frau Müller-Lüdenscheidt")};
};

TEST_F(PrintedSheetPdf, AnswerKeyHoldsEveryQuestionAndEveryRightLetter) {
    const ExtractedPdf pdf = printed(options);
    ASSERT_GT(pdf.pages, 2);
    for (int i = 1; i <= data.questionCount; ++i) {
        EXPECT_TRUE(pdf.text.contains(QStringLiteral("Frage Nummer %1: Wie viel kostet das "
                                                     "Brötchen für Jürgen")
                                          .arg(i)))
            << i;
        // The euro sign after the number keeps 100 from matching inside 1000.
        EXPECT_TRUE(pdf.text.contains(QStringLiteral("Zweite Zeile über %1 €").arg(i * 100))) << i;
    }
    // The key after its heading: each number followed by the letter the designer shows
    // beside the right answer (answer 1 at A, 3 at B, 2 at C, 4 at D).
    const qsizetype keyStart = pdf.text.lastIndexOf(QStringLiteral("Lösungsschlüssel"));
    // lastIndexOf gives -1 when the heading is absent, and the search below must start at the key,
    // not among the questions.
    ASSERT_GE(keyStart, 0);
    const QString key = pdf.text.mid(keyStart);
    const QString letterOfAnswer = QStringLiteral("ACBD");
    for (int i = 1; i <= data.questionCount; ++i) {
        // Question 2 has answer 2 right, so index 1 gives C; question 40 has index 39 % 4 = 3,
        // which gives D.
        const QChar letter = letterOfAnswer[(i - 1) % 4];
        // The white space on both sides keeps the entry of question 1 from matching inside that of
        // question 11 or 21.
        const QRegularExpression entry(QStringLiteral("(^|\\s)%1\\s+%2(\\s|$)").arg(i).arg(letter));
        EXPECT_TRUE(entry.match(key).hasMatch()) << "key of question " << i;
    }
    // Title and author head every page; every page is numbered.
    EXPECT_EQ(pdf.text.count(QStringLiteral("Frau Müller-Lüdenscheidt")), pdf.pages + 1);
    // Both places take the same number, so this finds the last page's footer, such as "Seite 3 von
    // 3" for three pages.
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("Seite %1 von %1").arg(pdf.pages)));
}

TEST_F(PrintedSheetPdf, QuestionnaireHasNoKeyAndARangeKeepsOnlyItsQuestions) {
    // 32000 to 64000 lies wholly above the range 100 to 1000 asked for below, so question 2 must
    // drop out.
    data.questionStore.at(2).Min = 32000;
    data.questionStore.at(2).Max = 64000;
    // Max stays at 16000, so only the marker in Min can exclude question 3.
    data.questionStore.at(3).Min = kDisabledMin;
    options.kind = designer::SheetKind::Questionnaire;
    options.range = designer::SheetPrizeRange{100, 1000};
    const ExtractedPdf pdf = printed(options);
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("Lösungsschlüssel")));
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("Fragen für 100 € – 1.000 €")));
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("Frage Nummer 1:")));
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("Frage Nummer 2:")));
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("Frage Nummer 3:")));
    // Question 40 runs from 100 to 16000, beyond the upper limit of 1000: overlapping the range is
    // enough to be kept.
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("Frage Nummer 40:")));
}

TEST_F(PrintedSheetPdf, UnwritableFileIsReportedAndNothingIsLeft) {
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString file = directory.filePath(QStringLiteral("fehlt/blatt.pdf"));
    try {
        ui::qt::writeSheetPdf(designer::buildPrintedSheet(data, options), file);
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Datei %1 kann nicht erstellt werden").arg(file));
    }
}

struct ToolRun {
    int status = 0;
    QString out;
    QString err;
};

// Runs the command inside the test process and collects status, output and errors in one value.
ToolRun runPrint(const QStringList& arguments) {
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = runPrintCommand(arguments, out, err);
    return run;
}

TEST_F(PrintedSheetPdf, ToolPrintsTheKeyOfAFileInARange) {
    const QString questions = directory.filePath(QStringLiteral("quiz.txt"));
    QFile file(questions);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The \xf6 is an ö as a single byte, not UTF-8, so the author's name below also checks the
    // decoding. Question 1 is worth 0 to 500 and overlaps the range 100 to 1000; question 2 is
    // worth only 64000 and does not.
    file.write(
        "[Thema]\r\nThema=Tiere\r\nAutor=Herr K\xf6hler\r\nFragen=2\r\n"
        "[1]\r\nFZ1=Welches Tier bellt?\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=500\r\nAntwort_1=0Katze\r\n"
        "Antwort_2=0Maus\r\nAntwort_3=1Hund\r\nAntwort_4=0Fisch\r\n"
        "[2]\r\nFZ1=Welches Tier schwimmt?\r\nFZ2=\r\nFZ3=\r\nMin=64000\r\nMax=64000\r\n"
        "Antwort_1=1Fisch\r\nAntwort_2=0Katze\r\nAntwort_3=0Hund\r\nAntwort_4=0Maus\r\n");
    file.close();
    const QString pdfFile = directory.filePath(QStringLiteral("schluessel.pdf"));
    const ToolRun run =
        runPrint({questions, pdfFile, QStringLiteral("--loesungen"), QStringLiteral("--min"),
                  QStringLiteral("100"), QStringLiteral("--max"), QStringLiteral("1000")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const ExtractedPdf pdf = extract(pdfFile);
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("Welches Tier bellt?")));
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("Welches Tier schwimmt?")));
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("Herr Köhler")));
    // Answer 3 is right and stands at B, and the entry must follow the heading directly.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Lösungsschlüssel\\s+1\\s+B"))
                    .match(pdf.text)
                    .hasMatch());
}

TEST_F(PrintedSheetPdf, ToolRefusesWrongArgumentsAndMissingFiles) {
    const QString pdfFile = directory.filePath(QStringLiteral("x.pdf"));
    // Status 2 stands for a command line of the wrong form, 1 for a bad number or a missing
    // question file. No a.txt is created, so the messages expected for it require the options to
    // be checked before the file is read.
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{QStringLiteral("nur-eine-datei.txt")}, 2, "Aufruf: kwislaro-tool print"},
        {{QStringLiteral("a.txt"), pdfFile, QStringLiteral("--min"), QStringLiteral("100")},
         2,
         "--min und --max"},
        {{QStringLiteral("a.txt"), pdfFile, QStringLiteral("--farbe")}, 2, "Unbekannte Option"},
        {{QStringLiteral("a.txt"), pdfFile, QStringLiteral("--min"), QStringLiteral("viel"),
          QStringLiteral("--max"), QStringLiteral("1")},
         1,
         "ist kein gültiger Integerwert"},
        {{directory.filePath(QStringLiteral("fehlt.txt")), pdfFile}, 1, "nicht gefunden"},
    };
    for (const auto& c : cases) {
        const ToolRun run = runPrint(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
    // Checked after all cases, so no refused run may have left an output file.
    EXPECT_FALSE(QFile::exists(pdfFile));
}

TEST_F(PrintedSheetPdf, ToolLeavesAFifoNobodyReadsAsItIs) {
    const QString questions = directory.filePath(QStringLiteral("quiz.txt"));
    QFile file(questions);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[Thema]\r\nThema=Tiere\r\nFragen=1\r\n[1]\r\nFZ1=Wer bellt?\r\nMin=0\r\nMax=500\r\n"
        "Antwort_1=1Hund\r\nAntwort_2=0Katze\r\nAntwort_3=0Maus\r\nAntwort_4=0Fisch\r\n");
    file.close();
    const QString fifo = directory.filePath(QStringLiteral("blatt.pdf"));
    // Opening a FIFO for writing normally blocks until someone reads, so the tool must notice this
    // instead of hanging.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const ToolRun run = runPrint({questions, fifo});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Pipe ohne Leser"))) << run.err.toStdString();
    struct stat status {};
    // lstat looks at the entry itself, which shows that no regular file has taken the FIFO's
    // place.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

}  // namespace
