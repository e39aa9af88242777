/*
 * Checks that ImportQuestions appends the sections of a file to a store already in use. New
 * questions go behind questionCount in file order; topic and author stay. Unlike readQuestions, it
 * does not test answer markers, ignores section numbers and keeps TABs. The result says whether
 * the file was opened and whether questions were left out for lack of room.
 */
#include "questions/question_import.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/errors.h"
#include "recording_load_view.h"

namespace {

using question_test::fileOf;
using question_test::headerOf;
using question_test::sectionOf;

class Import : public testing::Test {
  protected:
    Import() {
        data.resetStoreToBlank();
        data.questionCount = 2;
        data.topic = QStringLiteral("vorher");
        data.author = QStringLiteral("Autorin");
    }
    ImportResult import(const QByteArray& content) {
        platform::LineReader reader(content);
        return ImportQuestions(data, reader);
    }
    const Frage& at(int position) const { return data.questionStore.at(position); }

    QuestionData data;
};

TEST_F(Import, AppendsSectionsInFileOrderWhateverTheirNumbers) {
    // Neither the Fragen value 9 nor the numbers 7 and 1 matter: with two questions present, the
    // sections go to positions 3 and 4, and Nr follows the position.
    const ImportResult result =
        import(headerOf(9) + sectionOf(7, "sieben") + sectionOf(1, "eins", "1000000"));
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.stoppedAtLimit);
    EXPECT_EQ(data.questionCount, 4);
    EXPECT_EQ(data.topic, u"vorher");
    EXPECT_EQ(data.author, u"Autorin");
    EXPECT_EQ(at(3).FZ1, u"sieben");
    EXPECT_EQ(at(3).Nr, 3);
    EXPECT_FALSE(at(3).Used);
    EXPECT_EQ(at(4).FZ1, u"eins");
    EXPECT_TRUE(at(4).Used);
    EXPECT_EQ(at(3).Antwort[3], u"0Nizza\tam Meer") << "TABs stay in memory";
}

TEST_F(Import, KeepsThePreviousValuesAndTestsNoMarkers) {
    QByteArray second = sectionOf(2, "zwei");
    second.replace("FZ1=zwei", "Kommentar");
    second.replace("Antwort_2=0Lyon", "Antwort_2=2x");
    // The value has 301 characters and is cut to 200.
    second.replace("Antwort_4=0Metz", "Antwort_4=1" + QByteArray(300, 'm'));
    import(headerOf(2) + sectionOf(1, "eins") + second);
    EXPECT_EQ(at(4).FZ1, u"eins") << "workQuestion is not reset between sections";
    EXPECT_EQ(at(4).Antwort[2], u"2x");
    EXPECT_EQ(at(4).Antwort[4].size(), 200);
}

TEST_F(Import, ReliesOnElevenLinesPerSection) {
    // A section one line short takes the next header's place: the next FZ1 line is dropped.
    QByteArray first = sectionOf(1, "eins");
    // The section now has ten lines, so "[2]" is taken as its eleventh and "FZ1=zwei" as the next
    // header. Question 4 therefore keeps "eins" from the section before.
    first.replace("FZ3=\r\n", "");
    import(headerOf(2) + first + sectionOf(2, "zwei"));
    EXPECT_EQ(at(4).FZ1, u"eins");
    EXPECT_EQ(at(4).Nr, 4);
}

TEST_F(Import, FilesWithoutHeaderOrSectionsImportNothing) {
    for (const QByteArray& content :
         {sectionOf(1), headerOf(1), QByteArray(), fileOf({"Thema=x", "[Thema"})}) {
        EXPECT_TRUE(import(content).opened);
        EXPECT_EQ(data.questionCount, 2) << content.constData();
        EXPECT_EQ(at(3), blankQuestion());
    }
}

TEST_F(Import, StopsAtTheLastPositionAndSaysSo) {
    // One place is free: "a" takes position 10000 and "b" is left out. The flag means that
    // something was left out, not that the store is full, as the exact fit below shows.
    data.questionCount = 9999;
    const ImportResult result = import(headerOf(3) + sectionOf(1, "a") + sectionOf(2, "b"));
    EXPECT_TRUE(result.stoppedAtLimit);
    EXPECT_EQ(data.questionCount, 10000);
    EXPECT_EQ(at(10000).FZ1, u"a");

    data.questionCount = 9998;
    EXPECT_FALSE(import(headerOf(2) + sectionOf(1) + sectionOf(2)).stoppedAtLimit);
    EXPECT_EQ(data.questionCount, 10000);
}

TEST_F(Import, ConversionErrorLeavesTheCount) {
    QByteArray bad = sectionOf(2);
    bad.replace("Max=1000", "Max=1e3 0");
    try {
        import(headerOf(2) + sectionOf(1, "eins") + bad);
        FAIL() << "no error thrown";
    } catch (const platform::ConversionError& error) {
        EXPECT_EQ(error.text(), u"'1e3 0' ist kein gültiger Integerwert");
    }
    // Section 1 is already at position 3, but the count is not raised when the import throws, so
    // it lies outside the valid questions.
    EXPECT_EQ(data.questionCount, 2);
    EXPECT_EQ(at(3).FZ1, u"eins") << "stored before the error";
}

TEST_F(Import, FileThatCannotBeOpenedChangesNothing) {
    QTemporaryDir folder;
    const ImportResult result = ImportQuestions(data, folder.filePath(QStringLiteral("fehlt.txt")));
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(data.questionCount, 2);
}

}  // namespace
