/*
 * Checks how many full games a set of questions can supply when each question reaches a range of
 * levels and serves only once. The cases are built from ranges of levels and compared with the
 * result of mostFullGames; the scarcest level sets the limit.
 */
#include "questions/check/ladder_supply.h"

#include <gtest/gtest.h>

namespace {

using questions::check::mostFullGames;
using Ranges = QList<std::pair<int, int>>;

// count questions that reach the levels first..last.
Ranges some(int count, int first, int last) {
    return Ranges(count, std::pair{first, last});
}

// A higher start leaves the levels below it to be filled by other ranges.
Ranges eachLevel(int count, int from = 0) {
    Ranges ranges;
    for (int level = from; level < questions::check::kLevelsPerGame; ++level) {
        ranges += some(count, level, level);
    }
    return ranges;
}

struct GamesCase {
    const char* name;
    Ranges reached;
    int games;
};

TEST(MostFullGames, EachLevelGetsQuestionsOfItsOwnInEveryGame) {
    // A game needs 15 questions, so 29 that fit everywhere still make one game. In the last case
    // the two questions reaching only level 0 must serve there, which leaves the two wider ones
    // for level 1.
    const GamesCase cases[] = {
        {"none", {}, 0},
        {"one per level", eachLevel(1), 1},
        {"three per level", eachLevel(3), 3},
        {"fifteen that reach every level", some(15, 0, 14), 1},
        {"29 that reach every level", some(29, 0, 14), 1},
        {"30 that reach every level", some(30, 0, 14), 2},
        {"a level without a question", some(30, 0, 13), 0},
        {"many at the first level do not help the others", some(20, 0, 0) + eachLevel(1, 1), 1},
        // The first level must take the questions that stop soonest, or the second runs dry.
        {"the soonest stopping go first", some(2, 0, 1) + some(2, 0, 0) + eachLevel(2, 2), 2},
    };
    for (const GamesCase& c : cases) EXPECT_EQ(mostFullGames(c.reached), c.games) << c.name;
}

}  // namespace
