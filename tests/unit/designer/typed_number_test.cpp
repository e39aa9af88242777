#include "designer/typed_number.h"

#include <gtest/gtest.h>

namespace {

struct TypedCase {
    std::int32_t typed;
    std::int32_t count;
    std::int32_t number;
    bool grows;
};

TEST(ResolveTypedNumber, StaysWithinTheFileAndGrowsItByOneAtMost) {
    const TypedCase cases[] = {
        {7, 50, 7, false},
        {50, 50, 50, false},
        {51, 50, 51, true},  // right after the end: the file grows by it
        {80, 50, 50, false},
        {1, 50, 1, false},
        {0, 50, 1, false},
        {-5, 50, 1, false},
        {10000, 9999, 10000, true},
        {10000, 10000, 10000, false},
        {10001, 10000, 10000, false},  // the store has no entry 10001
        {2147483647, 10000, 10000, false},
        // An empty file: whatever is typed, entry 1 becomes its first question.
        {1, 0, 1, true},
        {5, 0, 1, true},
        {-1, 0, 1, true},
    };
    for (const TypedCase& c : cases) {
        const designer::TypedTarget target = designer::resolveTypedNumber(c.typed, c.count);
        EXPECT_EQ(target.number, c.number) << c.typed << " of " << c.count;
        EXPECT_EQ(target.grows, c.grows) << c.typed << " of " << c.count;
    }
}

}  // namespace
