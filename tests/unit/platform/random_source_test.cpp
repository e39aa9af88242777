/*
 * Checks that a given seed leads to a fixed sequence, that setSeed and reseed put their value in
 * place, and that draws stay below their bound. A draw advances the seed first and then scales the
 * new seed to the bound, so seeds are compared as well as draws.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::RandomSource;

// Values worked out from seed := seed * 134775813 + 1 and (seed * n) >> 32.
TEST(RandomSource, FollowsTheReferenceGeneratorFromSeedZero) {
    RandomSource random;
    const std::vector<std::uint32_t> expectedSeeds = {1U, 134775814U, 3698175007U, 870078620U};
    const std::vector<std::uint32_t> expectedDraws = {0U, 3U, 86U, 20U};
    // The second round takes seed 1 to 134775814; times 100 and shifted right by 32 bits, that
    // gives 3.
    for (std::size_t i = 0; i < expectedSeeds.size(); ++i) {
        EXPECT_EQ(random.next(100), expectedDraws[i]) << "draw " << i;
        EXPECT_EQ(random.seed(), expectedSeeds[i]) << "draw " << i;
    }
}

TEST(RandomSource, FollowsTheReferenceGeneratorFromAFixedSeed) {
    RandomSource random;
    random.setSeed(12345);
    EXPECT_EQ(random.next(6), 2U);
    EXPECT_EQ(random.seed(), 1655067934U);
    EXPECT_EQ(random.next(1000), 289U);
    EXPECT_EQ(random.next(6), 0U);
    EXPECT_EQ(random.next(1000), 553U);
    EXPECT_EQ(random.seed(), 2377737157U);
}

TEST(RandomSource, ReseedTakesTheMilliseconds) {
    RandomSource random;
    random.reseed(12345);
    EXPECT_EQ(random.seed(), 12345U);
    EXPECT_EQ(random.next(6), 2U);
}

TEST(RandomSource, DrawsStayBelowTheBound) {
    RandomSource random;
    random.setSeed(0xDEADBEEF);
    for (const std::uint32_t n : {1U, 2U, 3U, 4U, 10000U, 0x7FFFFFFFU, 0xFFFFFFFFU}) {
        for (int i = 0; i < 1000; ++i) ASSERT_LT(random.next(n), n) << "n = " << n;
    }
    // Zero is the one bound that the result cannot stay below.
    EXPECT_EQ(random.next(0), 0U);
}

}  // namespace
