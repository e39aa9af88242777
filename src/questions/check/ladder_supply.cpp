/*
 * Measures how well a set of questions fills the prize ladder. A question's amount range first
 * becomes a range of level indices; from these ranges come the number of questions per level and,
 * by a binary search over trial allocations, the number of full games.
 */
#include "questions/check/ladder_supply.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <vector>

#include "questions/ladder_amounts.h"

namespace questions::check {

namespace {

// Whether every level can get games questions of its own: level by level, the questions that
// stop reaching soonest go first, which never spoils a later level.
bool allowsGames(QList<std::pair<int, int>> reached, int games) {
    // Sorted by first level, so next passes through the list once while the levels rise.
    std::sort(reached.begin(), reached.end());
    std::priority_queue<int, std::vector<int>, std::greater<>> lastLevels;
    qsizetype next = 0;
    for (int level = 0; level < kLevelsPerGame; ++level) {
        while (next < reached.size() && reached[next].first <= level) {
            lastLevels.push(reached[next++].second);
        }
        while (!lastLevels.empty() && lastLevels.top() < level) lastLevels.pop();
        for (int taken = 0; taken < games; ++taken) {
            if (lastLevels.empty()) return false;
            lastLevels.pop();
        }
    }
    return true;
}

}  // namespace

std::optional<std::pair<int, int>> reachedLevels(std::int32_t min, std::int32_t max) {
    int first = -1;
    int last = -1;
    for (int level = 0; level < kLevelsPerGame; ++level) {
        const std::int32_t amount = kLadderAmounts[level];
        if (min <= amount && amount <= max) {
            if (first < 0) first = level;
            last = level;
        }
    }
    // No ladder amount lies between min and max, which is also the result when min is above max.
    if (first < 0) return std::nullopt;
    return std::pair{first, last};
}

QList<LevelSupply> levelSupply(const QList<std::pair<int, int>>& reached) {
    QList<LevelSupply> levels;
    for (int level = 0; level < kLevelsPerGame; ++level) {
        const auto count = std::count_if(reached.begin(), reached.end(), [&](const auto& range) {
            return range.first <= level && level <= range.second;
        });
        levels.append(LevelSupply{level + 1, kLadderAmounts[level], static_cast<int>(count)});
    }
    return levels;
}

int mostFullGames(const QList<std::pair<int, int>>& reached) {
    int low = 0;  // always possible
    // A game uses fifteen different questions, so 47 questions allow at most 3 games.
    int high = static_cast<int>(reached.size()) / kLevelsPerGame;
    while (low < high) {
        // Rounding up makes the loop end: with low 2 and high 3, rounding down would try 2 again
        // and again. The search may halve because questions enough for some number of games are
        // enough for fewer.
        const int middle = (low + high + 1) / 2;
        if (allowsGames(reached, middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace questions::check
