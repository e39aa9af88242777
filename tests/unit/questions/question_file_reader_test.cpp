/*
 * Exercises readQuestions on files built in memory, and readQuestionFile on a missing file. The
 * reader fills a QuestionData section by section and tells a view about topic, author and the end
 * of the load; the tests compare the store with the calls the view recorded. Failures come in
 * different forms: a bad question ends in an "error" call with a number, while text that is no
 * integer and a Fragen value out of range throw. The number in a "finish" call is the count of
 * remaining questions, not the Fragen value.
 */
#include "questions/question_file_reader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/errors.h"
#include "recording_load_view.h"

namespace {

using question_test::fileOf;
using question_test::headerOf;
using question_test::RecordingLoadView;
using question_test::sectionOf;

// Starts from a store of blank questions, as every start-up load does.
class MainReader : public testing::Test {
  protected:
    MainReader() { data.resetStoreToBlank(); }
    // The view keeps the calls of earlier loads, so a test that loads twice and compares
    // view.all() has to clear view.calls in between.
    void load(const QByteArray& content) {
        platform::LineReader reader(content);
        readQuestions(data, reader, view);
    }
    // The placeholder returned without an exception makes a load that wrongly succeeds fail the
    // caller's text comparison.
    QString errorTextOfLoad(const QByteArray& content) {
        try {
            load(content);
        } catch (const platform::Error& error) {
            return error.text();
        }
        return QStringLiteral("<no error>");
    }
    const Frage& at(int position) const { return data.questionStore.at(position); }

    QuestionData data;
    RecordingLoadView view;
};

TEST_F(MainReader, ReadsTheWritersLayout) {
    load(headerOf(2) + sectionOf(1, "Hauptstadt?") + sectionOf(2, "Fluss?", "1000000"));

    // Section 2 has Min 1000000, so one of the two questions remains and the view gets finish:1.
    EXPECT_EQ(view.all(), "topic:Erdkunde | caption | author:Frau Beispiel | finish:1");
    EXPECT_EQ(data.topic, u"Erdkunde");
    EXPECT_EQ(data.questionCount, 2);
    EXPECT_EQ(data.remainingCount, 1);
    const Frage& first = at(1);
    EXPECT_EQ(first.FZ1, u"Hauptstadt?");
    EXPECT_EQ(first.FZ2, u"");
    EXPECT_EQ(first.Min, 100);
    EXPECT_EQ(first.Max, 1000);
    EXPECT_EQ(first.Nr, 1);
    EXPECT_FALSE(first.Used);
    EXPECT_EQ(first.Antwort[1], u"1Paris");
    // The file separates the two lines with a TAB; the reader stores a CR LF instead.
    EXPECT_EQ(first.Antwort[3], u"0Nizza\r\nam Meer");
    EXPECT_TRUE(at(2).Used) << "Min 1000000 disables";
    EXPECT_EQ(at(2).Nr, 2);
}

TEST_F(MainReader, HeaderValues) {
    load(fileOf({"[Thema]", "  Thema= Erdkunde ", "Fragen=0", "Autor=  Frau B  "}));
    EXPECT_EQ(data.topic, u" Erdkunde") << "the value after a trimmed line is not trimmed again";
    // Unlike the topic, the author loses the blanks after the equals sign too.
    EXPECT_EQ(data.author, u"Frau B");
}

TEST_F(MainReader, ThemaHeaderMayStartAtTheFifthCharacterButNoLater) {
    QuestionData accepted;
    platform::LineReader fourBefore(QByteArray("\xef\xbb\xbfx") + headerOf(1) + sectionOf(1));
    readQuestions(accepted, fourBefore, view);
    EXPECT_EQ(accepted.questionCount, 1);
    EXPECT_EQ(accepted.questionStore.at(1).FZ1, u"Frage");

    // This store is not reset to blank questions, so untouched positions equal startQuestion()
    // here, not blankQuestion().
    QuestionData refused;
    // The accepted load above used the same view; without this, its calls would show up in the
    // comparison with "finish:0".
    view.calls.clear();
    // Five characters move the bracket to the sixth place, one too far. The load then ends
    // normally with a count of 0 and leaves the store alone.
    platform::LineReader fiveBefore(QByteArray("abcde") + headerOf(1) + sectionOf(1));
    readQuestions(refused, fiveBefore, view);
    EXPECT_EQ(refused.questionCount, 0);
    EXPECT_EQ(refused.questionStore.at(1), startQuestion());
    EXPECT_EQ(view.all(), "finish:0") << "no message";
}

TEST_F(MainReader, WithoutFragenLineNothingIsReadAndTheCountStays) {
    // Blank questions have Min 1000000 and do not count as remaining. Of positions 1 to 7 only the
    // seventh, with Min 0, counts, which gives finish:1.
    data.questionCount = 7;
    data.questionStore.at(7).Min = 0;
    load(fileOf({"[Thema]", "Thema=X", "Autor=Y"}) + sectionOf(1));
    EXPECT_EQ(data.questionCount, 7);
    EXPECT_EQ(at(1), blankQuestion());
    EXPECT_EQ(view.outcome(), "finish:1") << "counted over the positions the count names";
}

TEST_F(MainReader, SectionsGoToTheirNumbersAndTheLoadEndsAtTheFragenValue) {
    // Reading stops once the section whose number equals the Fragen value is stored. Here that is
    // section 3, so section 4 is ignored although it lies within the store.
    load(headerOf(3) + sectionOf(2, "zwei") + sectionOf(1, "eins") + sectionOf(3, "drei") +
         sectionOf(4, "vier"));
    EXPECT_EQ(at(1).FZ1, u"eins");
    EXPECT_EQ(at(2).FZ1, u"zwei");
    EXPECT_EQ(at(3).FZ1, u"drei");
    EXPECT_EQ(at(4), blankQuestion());

    QuestionData early;
    // With section 3 first, the same rule ends the load at once and section 1 never reaches the
    // store.
    platform::LineReader reader(headerOf(3) + sectionOf(3, "drei") + sectionOf(1, "eins"));
    readQuestions(early, reader, view);
    EXPECT_EQ(early.questionStore.at(3).FZ1, u"drei");
    EXPECT_EQ(early.questionStore.at(1), startQuestion()) << "read after the last number";
}

TEST_F(MainReader, FragenAboveTheSections) {
    // Ending right after the last key line is a normal end.
    QByteArray ending = headerOf(5) + sectionOf(1) + sectionOf(2);
    ending.chop(2);
    load(ending);
    // Positions 3 to 5 still hold blank questions, which are disabled, so 2 remain although the
    // count stays at 5.
    EXPECT_EQ(view.outcome(), "finish:2");
    EXPECT_EQ(data.questionCount, 5);

    // The writer's trailing empty line makes the reader look for a further section.
    view.calls.clear();
    load(headerOf(5) + sectionOf(1) + sectionOf(2) + "\r\n");
    EXPECT_EQ(view.outcome(), "error:2");
}

TEST_F(MainReader, QuestionErrorWithoutAnySectionNamesTheNumberHeldBefore) {
    // The error number comes from workQuestion.Nr, which a section header would have overwritten.
    // No section is read here, so the preset 42 appears.
    data.workQuestion.Nr = 42;
    load(headerOf(0));
    EXPECT_EQ(view.outcome(), "error:42");
}

TEST_F(MainReader, AnswersNeedAMarker) {
    struct MarkerCase {
        QByteArray answerLine;
        bool accepted;
    };
    // The first character right after the equals sign has to be 0 or 1. "10" passes as marker 1
    // with the text "0"; " x0" fails because its first character is a blank.
    const MarkerCase cases[] = {
        {"Antwort_2=", false},       {"Antwort_2=2x", false}, {"Antwort_2= x0", false},
        {"Antwort_2=0", true},       {"Antwort_2=1", true},   {"Antwort_2=10", true},
        {"Kein Schl\xfcssel", true},  // the blank question's "0" CR LF stays
    };
    for (const MarkerCase& markerCase : cases) {
        QuestionData fresh;
        RecordingLoadView seen;
        QByteArray second = sectionOf(2);
        second.replace("Antwort_2=0Lyon", markerCase.answerLine);
        platform::LineReader reader(headerOf(3) + sectionOf(1) + second + sectionOf(3));
        readQuestions(fresh, reader, seen);
        if (markerCase.accepted) {
            EXPECT_EQ(seen.outcome(), "finish:3") << markerCase.answerLine.constData();
        } else {
            EXPECT_EQ(seen.outcome(), "error:2") << markerCase.answerLine.constData();
            EXPECT_EQ(fresh.questionStore.at(1).FZ1, u"Frage") << "stored before the error";
            EXPECT_EQ(fresh.questionStore.at(2), startQuestion());
        }
    }
}

// A section has nine key lines and an empty line. With Min gone, the empty line is taken as the
// ninth, so the header of section 2 is still found.
TEST_F(MainReader, MissingKeyLineLendsTheEmptyLine) {
    QByteArray first = sectionOf(1);
    first.replace("Min=100\r\n", "");
    first.replace("Antwort_4=0Metz\r\n", "Antwort_4=1Metz\r\n");
    load(headerOf(2) + first + sectionOf(2, "zwei"));
    EXPECT_EQ(view.outcome(), "finish:1");
    EXPECT_EQ(at(1).Min, kDisabledMin) << "the blank question's value";
    EXPECT_TRUE(at(1).Used);
    EXPECT_EQ(at(1).Antwort[4], u"1Metz") << "two right answers pass";
    EXPECT_EQ(at(2).FZ1, u"zwei");
}

TEST_F(MainReader, SectionWithFewerThanEightKeyLinesSwallowsTheNextHeader) {
    // Seven key lines remain, so the empty line and "[2]" fill the eighth and ninth places. The
    // search for a header then skips the lines of section 2 and goes on at "[3]".
    QByteArray first = sectionOf(1, "eins");
    first.replace("FZ2=\r\nFZ3=\r\n", "");
    load(headerOf(3) + first + sectionOf(2, "zwei") + sectionOf(3, "drei"));
    EXPECT_EQ(view.outcome(), "finish:2");
    EXPECT_EQ(at(1).FZ1, u"eins");
    EXPECT_EQ(at(2), blankQuestion()) << "lost while looking for a header";
    EXPECT_EQ(at(3).FZ1, u"drei");
}

TEST_F(MainReader, AuthorLineBetweenSectionsIsTaken) {
    // The header already named Frau Beispiel; the later line replaces her, and blanks around the
    // key and the value do no harm.
    load(headerOf(2) + sectionOf(1) + "  Autor = Herr Neu\r\n" + sectionOf(2));
    EXPECT_EQ(data.author, u"Herr Neu");
    EXPECT_TRUE(view.calls.contains(QStringLiteral("author:Herr Neu")));
}

TEST_F(MainReader, IntegerRuleForFragenAndSectionNumbers) {
    // Cuts off "[1]" and its CR LF, five bytes, so that the same key lines can follow differently
    // written headers.
    const QByteArray keyLines = sectionOf(1).mid(5);
    // Blanks around the number, a plus sign and a dollar prefix are accepted: " $2 " gives 2 and "
    // +1 " gives 1.
    load(fileOf({"[Thema]", "Fragen= $2 ", "[ +1 ]"}) + keyLines + "[$2]\r\n" + keyLines);
    EXPECT_EQ(data.questionCount, 2);
    EXPECT_EQ(at(1).Nr, 1);
    EXPECT_EQ(at(2).Nr, 2);
    EXPECT_EQ(view.outcome(), "finish:2");
}

TEST_F(MainReader, ConversionErrorsStopTheLoadWithTheFailingText) {
    struct ConversionCase {
        QByteArray content;
        QString text;
    };
    QByteArray badMin = sectionOf(2);
    badMin.replace("Min=100", "Min= 1 000 ");
    // The message quotes the text that was to be converted, with outer blanks removed. Without an
    // equals sign that is the whole line. From "[2]x]" the opening bracket and the first closing
    // one are dropped, leaving "2x]". An overlong text is cut to 120 characters: the first 80, an
    // ellipsis and the last 39.
    const ConversionCase cases[] = {
        {fileOf({"[Thema]", "Fragen= zw\xf6lf "}),
         QStringLiteral("'zwölf' ist kein gültiger Integerwert")},
        {fileOf({"[Thema]", "Fragen 3"}),
         QStringLiteral("'Fragen 3' ist kein gültiger Integerwert")},
        {headerOf(3) + sectionOf(1) + "[2]x]\r\n",
         QStringLiteral("'2x]' ist kein gültiger Integerwert")},
        {headerOf(3) + sectionOf(1) + badMin,
         QStringLiteral("'1 000' ist kein gültiger Integerwert")},
        {headerOf(3) + sectionOf(1) + "[]\r\n", QStringLiteral("'' ist kein gültiger Integerwert")},
        // A megabyte of digits is quoted by its start and end only.
        {headerOf(3) + "[" + QByteArray(1000000, '7') + "8]\r\n",
         u'\'' + QString(80, u'7') + QChar(0x2026) + QString(38, u'7') +
             QStringLiteral("8' ist kein gültiger Integerwert")},
    };
    for (const ConversionCase& conversionCase : cases) {
        QuestionData fresh;
        RecordingLoadView seen;
        platform::LineReader reader(conversionCase.content);
        try {
            readQuestions(fresh, reader, seen);
            ADD_FAILURE() << "no error for " << conversionCase.text.toStdString();
        } catch (const platform::ConversionError& error) {
            EXPECT_EQ(error.text(), conversionCase.text);
        }
        // The exception leaves readQuestions before the view hears of a finish or an error, so the
        // caller has to handle this case itself.
        EXPECT_EQ(seen.outcome(), "") << conversionCase.text.toStdString();
    }
}

TEST_F(MainReader, SectionNumbersOutsideTheStoreAreQuestionErrors) {
    // These numbers are valid integers but name no position from 1 to 10000, so they are reported
    // to the view instead of thrown. Sections stored earlier stay.
    for (const int number : {0, -5, 10001}) {
        QuestionData fresh;
        RecordingLoadView seen;
        platform::LineReader reader(headerOf(3) + sectionOf(1) + sectionOf(number));
        readQuestions(fresh, reader, seen);
        EXPECT_EQ(seen.outcome(), "error:" + std::to_string(number));
        EXPECT_EQ(fresh.questionStore.at(1).FZ1, u"Frage");
    }
    load(headerOf(10000) + sectionOf(10000, "letzte"));
    EXPECT_EQ(at(10000).FZ1, u"letzte");
}

TEST_F(MainReader, FragenValueTheStoreCannotHoldIsRefused) {
    // The range is checked before the count is taken over or a section is read, so the old count
    // of 4 and the blank store survive both refusals.
    data.questionCount = 4;
    EXPECT_EQ(errorTextOfLoad(headerOf(10001) + sectionOf(1)),
              u"Die Fragendatei nennt 10001 Fragen; erlaubt sind 0 bis 10000.");
    EXPECT_EQ(errorTextOfLoad(headerOf(-1) + sectionOf(1)),
              u"Die Fragendatei nennt -1 Fragen; erlaubt sind 0 bis 10000.");
    EXPECT_EQ(data.questionCount, 4);
    EXPECT_EQ(at(1), blankQuestion());
}

TEST_F(MainReader, RemainingCountSkipsDisabledButNotImpossibleQuestions) {
    // Question 1 has Min 1000000, question 2 has 2000000, question 3 has 500000 above its Max of
    // 1000, and question 4 is ordinary. Two of the four are counted, although question 2 is not
    // marked Used.
    QByteArray high = sectionOf(2);
    high.replace("Min=100", "Min=2000000");
    QByteArray reversed = sectionOf(3);
    reversed.replace("Min=100", "Min=500000");
    load(headerOf(4) + sectionOf(1, "x", "1000000") + high + reversed + sectionOf(4));
    EXPECT_FALSE(at(2).Used) << "only exactly 1000000 disables";
    EXPECT_EQ(data.remainingCount, 2);
}

TEST_F(MainReader, LoadingASmallerFileKeepsTheLargerFilesLeftovers) {
    load(headerOf(3) + sectionOf(1, "alt") + sectionOf(2, "alt") + sectionOf(3, "alt"));
    // A load does not clear the store. Positions above questionCount can hold old questions, so
    // code that walks the store has to stop at the count.
    load(headerOf(1) + sectionOf(1, "neu"));
    EXPECT_EQ(data.questionCount, 1);
    EXPECT_EQ(at(1).FZ1, u"neu");
    EXPECT_EQ(at(3).FZ1, u"alt");
}

TEST(ReadQuestionFile, MissingFileIsReportedAndChangesNothing) {
    QTemporaryDir folder;
    QuestionData data;
    data.questionCount = 3;
    data.topic = QStringLiteral("vorher");
    RecordingLoadView view;
    const QString name = folder.filePath(QStringLiteral("fehlt.txt"));
    readQuestionFile(data, name, view);
    // The view gets the full path and no finish call, and the topic and count set beforehand stay.
    EXPECT_EQ(view.all(), "missing:" + name.toStdString());
    EXPECT_EQ(data.questionCount, 3);
    EXPECT_EQ(data.topic, u"vorher");
}

// A second load reuses the texts the first left in the store; what it reads must be exactly
// what a fresh store reads, and no copy taken of the first load may change.
TEST_F(MainReader, ASecondLoadReadsAsAFreshOneAndLeavesCopiesOfTheFirstAlone) {
    QByteArray tabbed = sectionOf(1, "Neu?");
    tabbed.replace("Antwort_2=0Lyon", "Antwort_2=0Ly\ton\tne");
    load(headerOf(3) + sectionOf(1, "Eine ziemlich lange erste Frage?") + sectionOf(2) +
         sectionOf(3, "Drei?"));
    // These are copies by value, not references into the store. Qt strings share their buffer
    // until one is changed, so a reader that wrote into a reused buffer without detaching would
    // alter them.
    const Frage firstCopy = at(1);
    const Frage thirdCopy = at(3);

    data.resetStoreToBlank();
    load(headerOf(1) + tabbed);

    QuestionData fresh;
    fresh.resetStoreToBlank();
    RecordingLoadView freshView;
    platform::LineReader reader(headerOf(1) + tabbed);
    readQuestions(fresh, reader, freshView);
    // Goes past the count of 1 on purpose: positions 2 and 3 were filled by the first load and
    // have to be blank again, as in the fresh store.
    for (int position = 1; position <= 4; ++position) {
        EXPECT_EQ(at(position), fresh.questionStore.at(position)) << position;
    }
    EXPECT_EQ(at(1).Antwort[2], u"0Ly\r\non\r\nne");
    EXPECT_EQ(data.workQuestion, fresh.workQuestion);
    EXPECT_EQ(firstCopy.FZ1, u"Eine ziemlich lange erste Frage?");
    EXPECT_EQ(thirdCopy.FZ1, u"Drei?");
}

}  // namespace
