/*
 * Checks FormatAmount against a table of amounts and the texts they must give, from a single digit
 * up to ten.
 */
#include "program/amount_format.h"

#include <gtest/gtest.h>

namespace {

struct AmountCase {
    std::int32_t amount;
    const char* text;
};

// The seven characters include the first point: 1000000 gives 1000.000, then 1.000.000.
TEST(FormatAmount, PutsPointsBeforeTheLastThreeAndSevenCharacters) {
    const AmountCase cases[] = {
        {0, "0"},
        {500, "500"},
        {999, "999"},
        {1000, "1.000"},
        {32000, "32.000"},
        {999999, "999.999"},
        {1000000, "1.000.000"},
        {12345678, "12.345.678"},
        // Ten digits get only two points: the first four stand together.
        {1234567890, "1234.567.890"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(FormatAmount(c.amount), QString::fromUtf8(c.text)) << c.amount;
    }
}

}  // namespace
