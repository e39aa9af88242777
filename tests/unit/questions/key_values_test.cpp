/*
 * Feeds single lines of a question file to the key line reader and looks at the field each one
 * changes. The limits on length, the order of cutting and trimming and the odd rules for amounts
 * are pinned down by inputs that lie just beyond them. The answer rule is passed along because the
 * main reader and the import treat tabs and long answers differently.
 */
#include "questions/key_values.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

// Runs a single key line into a blank-like question.
Frage afterLine(const QByteArray& line, AnswerRule answers = kMainReaderAnswers) {
    Frage question;
    // An amount that still shows -1 afterwards was not touched by the line.
    question.Min = -1;
    question.Max = -1;
    storeKeyLine(question, line, answers);
    return question;
}

TEST(KeyValue, TheKeyEndsAtTheFirstEqualsSign) {
    EXPECT_EQ(afterLine("Antwort_1=FZ2=x").Antwort[1], u"FZ2=x");
    EXPECT_EQ(afterLine("FZ2=Min=5").FZ2, u"Min=5");
}

TEST(KeyValue, QuestionLinesTakeTwoHundredTrimThenCutTo120) {
    EXPECT_EQ(afterLine("FZ1=  Wer war es?\t ").FZ1, u"Wer war es?");
    EXPECT_EQ(afterLine("  FZ2 = x = y").FZ2, u"x = y");
    // 130 letters pass the first limit of 200 whole and are then cut to 120.
    EXPECT_EQ(afterLine("FZ3=" + QByteArray(130, 'a')).FZ3, QString(120, u'a'));
    // Blanks inside the first 200 push text out before the trim.
    EXPECT_EQ(afterLine("FZ1=" + QByteArray(150, ' ') + QByteArray(100, 'b')).FZ1,
              QString(50, u'b'));
    // The bytes are read as Windows-1252, where 80 is the euro sign. The literal is split so that
    // the e does not join the hex escape before it.
    EXPECT_EQ(afterLine("FZ1=Gr\xf6\xdf"
                        "e \x80")
                  .FZ1,
              u"Größe €");
}

// Without a 0 on the line the number is not read at all: Min=5 gives the disabled value and Max=5
// gives 0. The digit may even stand in the key, so Max0=5 yields 5. A dollar sign introduces a
// hexadecimal number, which makes $10 into 16.
TEST(KeyValue, AmountsNeedAZeroDigitSomewhereOnTheLine) {
    struct AmountCase {
        const char* line;
        std::int32_t min;
        std::int32_t max;
    };
    const AmountCase cases[] = {
        {"Min=100", 100, -1},
        {"Min= 64000 ", 64000, -1},
        {"Min=", kDisabledMin, -1},
        {"Min=5", kDisabledMin, -1},
        {"Max=", -1, 0},
        {"Max=5", -1, 0},
        {"Max=$10", -1, 16},
        {"Max0=5", -1, 5},
        {"Min=-300", -300, -1},
    };
    for (const AmountCase& amountCase : cases) {
        const Frage question = afterLine(amountCase.line);
        EXPECT_EQ(question.Min, amountCase.min) << amountCase.line;
        EXPECT_EQ(question.Max, amountCase.max) << amountCase.line;
    }
}

TEST(KeyValue, AmountsReadOnlyTheFirstTwentyCharacters) {
    // 19 blanks and the 1 use up the twenty characters; 2340 is never seen.
    EXPECT_EQ(afterLine("Min=" + QByteArray(19, ' ') + "12340").Min, 1);
}

TEST(KeyValue, AmountThatIsNoIntegerThrowsWithTheTrimmedText) {
    try {
        // The middle character is the letter O. The 0 after it is needed, since without any zero
        // the text would not be converted and nothing thrown.
        afterLine("Min=  1O0 ");
        FAIL() << "no error thrown";
    } catch (const platform::ConversionError& error) {
        EXPECT_EQ(error.text(), u"'1O0' ist kein gültiger Integerwert");
    }
}

TEST(KeyValue, AnswersAreCutThenTrimmed) {
    EXPECT_EQ(afterLine("Antwort_1=  1Paris\t").Antwort[1], u"1Paris");
    // The main reader turns a tab into a line break, the import keeps it.
    EXPECT_EQ(afterLine("Antwort_2=0zwei\tZeilen").Antwort[2], u"0zwei\r\nZeilen");
    EXPECT_EQ(afterLine("Antwort_2=0zwei\tZeilen", kImportAnswers).Antwort[2], u"0zwei\tZeilen");
    // 301 characters are given with the marker; the main reader keeps 254 of them, the import 200.
    EXPECT_EQ(afterLine("Antwort_3=1" + QByteArray(300, 'a')).Antwort[3].size(), 254);
    EXPECT_EQ(afterLine("Antwort_4=1" + QByteArray(300, 'a'), kImportAnswers).Antwort[4].size(),
              200);
    // The first 254 characters are all blanks, so cutting before trimming leaves nothing and the
    // 1x is lost.
    EXPECT_EQ(afterLine("Antwort_1=" + QByteArray(260, ' ') + "1x").Antwort[1], u"");
}

// The first line has no equals sign, the second a blank before Min, the third names a key only in
// its value.
TEST(KeyValue, LinesWithoutAKnownKeyChangeNothing) {
    Frage untouched;
    untouched.Min = -1;
    untouched.Max = -1;
    for (const char* line : {"FZ1 ohne Gleichheitszeichen", " Min=100", "Kommentar=FZ1", ""}) {
        EXPECT_EQ(afterLine(line), untouched) << line;
    }
}

}  // namespace
