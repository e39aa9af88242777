/*
 * Checks the texts the designer shows for prize amounts, the way back from an amount to its place
 * on the ladder, and the rows of the distribution. The list texts and the ladder index belong
 * together: the entry at index 8 reads 8.000 € and the amount 8000 gives index 8.
 */
#include <gtest/gtest.h>

#include "designer/distribution.h"
#include "designer/prize_lists.h"

namespace {

struct TextCase {
    std::int32_t amount;
    const char* text;
};

TEST(PrizeListText, LinesUpTheAmountsBeforeTheEuroSign) {
    // The number is right-aligned in seven columns, the width of "500.000", with a dot between
    // thousands.
    const TextCase cases[] = {
        {0, "      0 €"},
        {100, "    100 €"},
        {1000, "  1.000 €"},
        {16000, " 16.000 €"},
        {500000, "500.000 €"},
        // The top amount is wider than the column and stands as it is.
        {1000000, "1.000.000 €"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(designer::prizeListText(c.amount), QString::fromUtf8(c.text)) << c.amount;
    }
}

TEST(PrizeListText, TheListsHoldTheLadderInOrder) {
    const QStringList minimum = designer::prizeListTexts(designer::kMinListEntries);
    ASSERT_EQ(minimum.size(), 16);
    EXPECT_EQ(minimum[8], QStringLiteral("  8.000 €"));
    EXPECT_EQ(minimum[15], QStringLiteral("1.000.000 €"));
    // The maximum list is the minimum list without its last entry, so the same index means the
    // same amount in both.
    EXPECT_EQ(designer::prizeListTexts(designer::kMaxListEntries), minimum.mid(0, 15));
}

TEST(LadderIndexOf, FindsLadderAmountsAndGivesZeroForOthers) {
    EXPECT_EQ(designer::ladderIndexOf(0), 0);
    EXPECT_EQ(designer::ladderIndexOf(8000), 8);
    EXPECT_EQ(designer::ladderIndexOf(1000000), 15);
    // An amount off the ladder gives 0, the same result as the amount 0 itself, so a caller cannot
    // tell the two apart by the index.
    EXPECT_EQ(designer::ladderIndexOf(150), 0);
    EXPECT_EQ(designer::ladderIndexOf(2000000), 0);
    EXPECT_EQ(designer::ladderIndexOf(-100), 0);
}

struct RowCase {
    std::int32_t amount;
    int count;
    const char* row;
};

TEST(DistributionRow, PadsAmountAndCountAndDrawsOneStarPerQuestion) {
    // Unlike the list texts, these rows write amounts without a dot, in six columns.
    const RowCase cases[] = {
        {0, 0, "     0 €:   0 "},
        {2000, 7, "  2000 €:   7 *******"},
        {500000, 12, "500000 €:  12 ************"},
    };
    for (const RowCase& c : cases) {
        EXPECT_EQ(designer::distributionRow(c.amount, c.count), QString::fromUtf8(c.row))
            << c.amount;
    }
    // Counts of four digits and more stand in full, without a leading blank.
    const QString many = designer::distributionRow(100, 1000);
    EXPECT_TRUE(many.startsWith(QStringLiteral("   100 €: 1000 ***")))
        << many.left(20).toStdString();
    EXPECT_EQ(many.count(QLatin1Char('*')), 1000);
}

}  // namespace
