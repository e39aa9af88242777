#include <gtest/gtest.h>

#include <array>

#include "game/jokers.h"

namespace {

// Over many seeds and every right position: two different wrong answers go, and the wrong one
// that stays is any of the three about equally often.
TEST(FiftyFifty, RemovesTwoDifferentWrongAnswersWhateverTheDraws) {
    constexpr int kSeeds = 30000;
    for (int right = 1; right <= 4; ++right) {
        std::array<int, 5> kept{};
        platform::RandomSource random;
        for (int seed = 0; seed < kSeeds; ++seed) {
            random.setSeed(static_cast<std::uint32_t>(seed) * 2654435761U);
            const auto [first, second] = game::drawFiftyFifty(random, right);
            ASSERT_TRUE(first >= 1 && first <= 4 && second >= 1 && second <= 4);
            ASSERT_NE(first, right) << "seed " << seed;
            ASSERT_NE(second, right) << "seed " << seed;
            ASSERT_NE(first, second) << "seed " << seed;
            ++kept[10 - right - first - second];
        }
        for (int position = 1; position <= 4; ++position) {
            if (position == right) continue;
            EXPECT_NEAR(kept[position], kSeeds / 3, kSeeds / 30) << "right " << right;
        }
    }
}

// A blank question has no right answer: still two different positions go.
TEST(FiftyFifty, WithoutARightAnswerStillRemovesTwoDifferentOnes) {
    platform::RandomSource random;
    for (int seed = 0; seed < 1000; ++seed) {
        random.setSeed(static_cast<std::uint32_t>(seed));
        const auto [first, second] = game::drawFiftyFifty(random, 0);
        ASSERT_NE(first, second);
    }
}

}  // namespace
