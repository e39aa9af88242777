/*
 * Checks how the designer tells blank store entries from filled ones, and how the last filled
 * position is found from that. Control characters and blanks count as empty, and a result of 0
 * means that no entry is filled.
 */
#include "designer/filled_entries.h"

#include <gtest/gtest.h>

namespace {

TEST(IsBlankQuestion, OnlyTheQuestionLinesCount) {
    // Supplies the lines for the length limit: 120 + 120 + 14 blanks put the x at character 255,
    // which is still seen, while one more blank moves it to 256 and the question counts as blank.
    const QString longBlanks(255, u' ');
    const struct {
        QString fz1;
        QString fz2;
        QString fz3;
        bool blank;
    } cases[] = {
        {QString(), QString(), QString(), true},
        {QStringLiteral(" \t"), QStringLiteral("\x01\x1f"), QStringLiteral("\r\n "), true},
        {QString(), QString(), QStringLiteral("x"), false},
        {QString(), QStringLiteral("  !"), QString(), false},
        {QStringLiteral("\u00a0"), QString(), QString(), false},  // a no-break space is text
        // Only the first 255 characters of the joined lines are looked at.
        {longBlanks.left(120), longBlanks.left(120), longBlanks.left(14) + u'x', false},
        {longBlanks.left(120), longBlanks.left(120), longBlanks.left(15) + u'x', true},
    };
    for (const auto& c : cases) {
        Frage question = blankQuestion();
        question.FZ1 = c.fz1;
        question.FZ2 = c.fz2;
        question.FZ3 = c.fz3;
        EXPECT_EQ(designer::IsBlankQuestion(question), c.blank)
            << (c.fz1 + u'|' + c.fz2 + u'|' + c.fz3).toStdString();
    }
    // Answers and prize range play no part.
    Frage answered;
    // The three question lines stay empty here, so an answer and a Min alone must not make the
    // entry filled.
    answered.Antwort[1] = QStringLiteral("1Antwort");
    answered.Min = 100;
    EXPECT_TRUE(designer::IsBlankQuestion(answered));
}

TEST(FindLastFilled, SearchesTheWholeStore) {
    QuestionData questions;
    questions.resetStoreToBlank();
    EXPECT_EQ(designer::FindLastFilled(questions), 0);
    questions.questionStore.at(3).FZ2 = QStringLiteral("drei");
    EXPECT_EQ(designer::FindLastFilled(questions), 3);
    // Position 10000 is the last of the store. Entries 4 to 9999 are blank, so the search must not
    // stop at a gap.
    questions.questionStore.at(10000).FZ1 = QStringLiteral("letzte");
    EXPECT_EQ(designer::FindLastFilled(questions), 10000);
}

}  // namespace
