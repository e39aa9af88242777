/*
 * Checks how a printed sheet is made from question data and how its blocks are spread over pages.
 * The page tests work on bare heights. The content tests fill a small question store in the
 * fixture, build a sheet from it and look at which questions, letters and range texts come out.
 */
#include "designer/printed_sheet.h"

#include <gtest/gtest.h>

#include <memory>

#include "designer/sheet_pages.h"

namespace {

TEST(DistributeOnPages, KeepsEveryBlockWholeAndLetsATallOneStandAlone) {
    const struct {
        std::vector<double> heights;
        std::vector<int> pages;
    } cases[] = {
        {{}, {}},
        {{30, 30, 30}, {0, 0, 0}},  // 30 + 5 + 30 + 5 + 30 = 100: exactly full
        {{30, 30, 31}, {0, 0, 1}},
        {{60, 50, 40}, {0, 1, 1}},
        {{10, 150, 10}, {0, 1, 2}},  // taller than a page: alone on its own
        {{150, 10}, {0, 1}},
    };
    // Page height 100 and gap 5. For {60, 50, 40} the second block would end at 60 + 5 + 50 = 115
    // and moves to page 1, where 50 + 5 + 40 = 95 leaves room for the third.
    for (const auto& c : cases) {
        EXPECT_EQ(designer::distributeOnPages(c.heights, 100, 5), c.pages);
    }
    // With no blocks there is still one page; otherwise the count is the last page index plus one.
    EXPECT_EQ(designer::pageCount({}), 1);
    EXPECT_EQ(designer::pageCount({0, 0, 1, 2}), 3);
}

class PrintedSheetContent : public ::testing::Test {
  protected:
    // Question 5 lies beyond questionCount, question 3 is blank and question 4 has no right
    // answer, so each stands for a case of its own. The data member's initializer has run by the
    // time this body uses it.
    PrintedSheetContent() {
        data->questionCount = 4;
        set(1, QStringLiteral("Erste"), 0, 500, 1);
        set(2, QStringLiteral("Zweite"), 32000, 64000, 3);
        set(3, QStringLiteral(" "), 0, 500, 1);  // blank: never printed
        set(4, QStringLiteral("Vierte"), 1000, 500, 0);
        set(5, QStringLiteral("Hinter dem Ende"), 0, 500, 1);
    }

    void set(int position, const QString& text, std::int32_t min, std::int32_t max, int right) {
        Frage& q = data->questionStore.at(position);
        q.FZ1 = text;
        q.FZ2 = QStringLiteral("");
        q.Min = min;
        q.Max = max;
        // The first character of a stored answer is its marker, 1 for right and 0 for wrong. As k
        // starts at 1, right = 0 marks none of the four.
        for (int k = 1; k <= 4; ++k) {
            q.Antwort[k] = QString(k == right ? u'1' : u'0') + QStringLiteral("A%1\r\n").arg(k);
        }
    }

    designer::PrintedSheet sheet(designer::SheetKind kind,
                                 std::optional<designer::SheetPrizeRange> range = {}) {
        // The blanks around the title are there on purpose: the sheet must carry it trimmed.
        return designer::buildPrintedSheet(
            *data, {kind, range, QStringLiteral(" Titel "), QStringLiteral("Autorin")});
    }

    std::unique_ptr<QuestionData> data = std::make_unique<QuestionData>();
};

TEST_F(PrintedSheetContent, NumbersTheFilesQuestionsWithTheDesignersLetters) {
    const designer::PrintedSheet key = sheet(designer::SheetKind::AnswerKey);
    EXPECT_EQ(key.title, QStringLiteral("Titel"));
    EXPECT_EQ(key.heading, QStringLiteral("Lösungsblatt"));
    // Of positions 1 to 4 only the blank one drops out, which leaves 1, 2 and 4.
    ASSERT_EQ(key.questions.size(), 3u);
    EXPECT_EQ(key.questions[1].number, 2);
    EXPECT_EQ(key.questions[1].position, 2);
    EXPECT_EQ(key.questions[1].lines, QStringList{QStringLiteral("Zweite")});
    // Answer 3 stands at "B", answer 2 at "C".
    EXPECT_EQ(key.questions[1].answers[1].lines, QStringList{QStringLiteral("A3")});
    // The second and third answers change places between store and sheet, so the key for question
    // 2, whose answer 3 is right, reads B.
    EXPECT_EQ(key.questions[1].answers[2].lines, QStringList{QStringLiteral("A2")});
    EXPECT_EQ(key.questions[2].position, 4);
    ASSERT_EQ(key.key.size(), 3u);
    EXPECT_EQ(key.key[0].letters, QStringLiteral("A"));
    EXPECT_EQ(key.key[1].letters, QStringLiteral("B"));
    EXPECT_EQ(key.key[2].letters, QStringLiteral("–"));  // no right answer at all
    EXPECT_TRUE(sheet(designer::SheetKind::Questionnaire).key.empty());
}

TEST_F(PrintedSheetContent, ARangeKeepsTheQuestionsThatCanBeDrawnInIt) {
    const struct {
        std::int32_t min;
        std::int32_t max;
        std::vector<std::int32_t> positions;
    } cases[] = {
        {0, 100, {1}},
        {500, 32000, {1, 2}},
        {64000, 1000000, {2}},
        {1000, 16000, {}},  // question 4 has Min above Max and is never drawn
    };
    // A question is kept when its own range and the asked one share an amount, both ends included:
    // 500 to 32000 touches question 1 at its Max of 500 and question 2 at its Min of 32000.
    for (const auto& c : cases) {
        const auto printed =
            sheet(designer::SheetKind::Questionnaire, designer::SheetPrizeRange{c.min, c.max});
        std::vector<std::int32_t> positions;
        for (const auto& question : printed.questions) positions.push_back(question.position);
        EXPECT_EQ(positions, c.positions) << c.min << ".." << c.max;
        EXPECT_EQ(printed.rangeText,
                  QStringLiteral("Fragen für ") + designer::prizeRangeText(c.min, c.max));
    }
    EXPECT_EQ(designer::prizeRangeText(1000, 1000000), QStringLiteral("1.000 € – 1.000.000 €"));
}

}  // namespace
