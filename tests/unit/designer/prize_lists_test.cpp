/*
 * Checks the padded euro texts of the prize lists, their order, and the lookup from an amount to
 * its ladder index.
 */
#include "designer/prize_lists.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    std::int32_t amount;
    const char* text;
};

TEST(PrizeListText, LinesUpTheAmountsBeforeTheEuroSign) {
    // Padding fills the number to seven columns: 100 gets four blanks in front, while 1.000.000
    // needs nine columns and gets none.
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
    // Leaving out only the top amount keeps the indexes of the two lists in step.
    EXPECT_EQ(designer::prizeListTexts(designer::kMaxListEntries), minimum.mid(0, 15));
}

// Index 0 means either the amount 0 or one that is not on the ladder, such as 150 or a negative
// number.
TEST(LadderIndexOf, FindsLadderAmountsAndGivesZeroForOthers) {
    EXPECT_EQ(designer::ladderIndexOf(0), 0);
    EXPECT_EQ(designer::ladderIndexOf(8000), 8);
    EXPECT_EQ(designer::ladderIndexOf(1000000), 15);
    EXPECT_EQ(designer::ladderIndexOf(150), 0);
    EXPECT_EQ(designer::ladderIndexOf(2000000), 0);
    EXPECT_EQ(designer::ladderIndexOf(-100), 0);
}

}  // namespace
