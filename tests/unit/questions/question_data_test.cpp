/*
 * Pins the contents and limits of the question tables, the cut of question lines, the count of
 * remaining questions and the test hooks that read variables and fields by name. Each test that
 * needs a store builds its own QuestionData, so their order does not matter.
 */
#include "questions/question_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/question_variables.h"

namespace {

// A new QuestionData is filled with the start question, not the blank one: Min is 0 instead of
// 1000000, and answers lack the line break. Only resetStoreToBlank makes the store blank, up to
// and including position 10000.
TEST(Question, BlankAndStartContent) {
    const Frage blank = blankQuestion();
    EXPECT_EQ(blank.Min, 1000000);
    EXPECT_EQ(blank.Max, 0);
    EXPECT_EQ(blank.Antwort[1], u"1\r\n");
    EXPECT_EQ(blank.Antwort[4], u"0\r\n");
    EXPECT_FALSE(blank.Used);

    QuestionData data;
    const Frage& start = data.questionStore.at(10000);
    EXPECT_EQ(start, startQuestion());
    EXPECT_EQ(start.Min, 0);
    EXPECT_EQ(start.Antwort[2], u"0");
    EXPECT_EQ(data.questionCount, 0);
    EXPECT_EQ(data.cutBuffer[0], blank);
    data.resetStoreToBlank();
    EXPECT_EQ(data.questionStore.at(1), blank);
    EXPECT_EQ(data.questionStore.at(10000), blank);
}

TEST(Question, QuestionLinesAreCutTo120) {
    EXPECT_EQ(cutQuestionLine(QString(121, u'x')), QString(120, u'x'));
    EXPECT_EQ(cutQuestionLine(u"kurz"), u"kurz");
}

// The tables count from 1, so 0 is as invalid as 10001; the same holds for the four answers.
TEST(QuestionTable, RefusesPositionsOutsideOneToTenThousand) {
    QuestionData data;
    for (const int position : {0, -1, 10001}) {
        EXPECT_THROW(data.questionStore.at(position), std::out_of_range) << position;
        EXPECT_THROW(data.candidateList.at(position), std::out_of_range) << position;
    }
    Frage question;
    EXPECT_THROW(question.Antwort[0], std::out_of_range);
    EXPECT_THROW(question.Antwort[5], std::out_of_range);
}

// A position counts if its Min is below 1000000 and it is unused. Positions 1 and 2 qualify, 3
// sits exactly on the limit, 4 is above it, 5 is used and 6 lies past the count, which leaves 2.
TEST(RemainingCount, CountsEnabledUnusedPositionsUpToTheCount) {
    QuestionData data;
    data.resetStoreToBlank();
    auto set = [&](int position, std::int32_t min, bool used) {
        data.questionStore.at(position).Min = min;
        data.questionStore.at(position).Used = used;
    };
    set(1, 0, false);
    set(2, 999999, false);
    set(3, 1000000, false);
    set(4, 2000000, false);
    set(5, 100, true);
    set(6, 0, false);  // beyond the count
    data.questionCount = 5;
    EXPECT_EQ(countRemainingQuestions(data), 2);
}

// An unknown name or position gives nullopt, which differs from an empty text: FZ1 of a blank
// question is found and empty, while Antwort5 does not exist.
TEST(ScenarioHooks, NameVariablesAndStoreFields) {
    using test_support::questionVariable;
    using test_support::storeFieldText;
    QuestionData data;
    data.questionCount = 12;
    data.remainingCount = 3;
    EXPECT_EQ(questionVariable(data, QStringLiteral("questionCount")), u"12");
    EXPECT_EQ(questionVariable(data, QStringLiteral("remainingCount")), u"3");
    EXPECT_EQ(questionVariable(data, QStringLiteral("cutPosition")), u"1");
    EXPECT_EQ(questionVariable(data, QStringLiteral("level")), std::nullopt);

    Frage& question = data.questionStore.at(10000);
    question = blankQuestion();
    question.FZ2 = QStringLiteral("zwei");
    question.Nr = 9;
    question.Used = true;
    question.Antwort[3] = QStringLiteral("1drei");
    auto field = [&](const char* name) {
        return storeFieldText(data, 10000, QString::fromLatin1(name));
    };
    EXPECT_EQ(field("FZ1"), u"");
    EXPECT_EQ(field("FZ2"), u"zwei");
    EXPECT_EQ(field("Min"), u"1000000");
    EXPECT_EQ(field("Max"), u"0");
    EXPECT_EQ(field("Nr"), u"9");
    EXPECT_EQ(field("Used"), u"true");
    EXPECT_EQ(field("Antwort1"), u"1\r\n");
    EXPECT_EQ(field("Antwort3"), u"1drei");
    EXPECT_EQ(field("Antwort5"), std::nullopt);
    EXPECT_EQ(storeFieldText(data, 10001, QStringLiteral("FZ1")), std::nullopt);
    EXPECT_EQ(storeFieldText(data, 0, QStringLiteral("FZ1")), std::nullopt);
}

}  // namespace
