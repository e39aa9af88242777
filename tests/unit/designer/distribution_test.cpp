/*
 * Pins the text layout of a distribution row: the amount is right-aligned in six columns, the
 * count in three after a blank, then one star per question.
 */
#include "designer/distribution.h"

#include <gtest/gtest.h>

namespace {

struct RowCase {
    std::int32_t amount;
    int count;
    const char* row;
};

TEST(DistributionRow, PadsAmountAndCountAndDrawsOneStarPerQuestion) {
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
    // A count of 1000 outgrows its three columns and pushes the stars one place right instead of
    // being cut.
    EXPECT_TRUE(many.startsWith(QStringLiteral("   100 €: 1000 ***")))
        << many.left(20).toStdString();
    EXPECT_EQ(many.count(QLatin1Char('*')), 1000);
}

}  // namespace
