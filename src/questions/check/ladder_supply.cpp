#include "questions/check/ladder_supply.h"

#include <algorithm>
#include <array>

#include "questions/ladder_amounts.h"

namespace questions::check {

namespace {

// How many questions reach exactly the levels first..last, by first and last level: a file
// has thousands of questions but only these 120 kinds of them.
using RangeCounts = std::array<std::array<int, kLevelsPerGame>, kLevelsPerGame>;

RangeCounts rangeCounts(const QList<std::pair<int, int>>& reached) {
    RangeCounts counts{};
    for (const auto& [first, last] : reached) ++counts[first][last];
    return counts;
}

// Whether every level can get games questions of its own: level by level, the questions that
// stop reaching soonest go first, which never spoils a later level.
bool allowsGames(const RangeCounts& counts, int games) {
    std::array<int, kLevelsPerGame> open{};  // by last level, the questions not yet taken
    for (int level = 0; level < kLevelsPerGame; ++level) {
        for (int last = level; last < kLevelsPerGame; ++last) open[last] += counts[level][last];
        int needed = games;
        for (int last = level; last < kLevelsPerGame && needed > 0; ++last) {
            const int taken = std::min(open[last], needed);
            open[last] -= taken;
            needed -= taken;
        }
        if (needed > 0) return false;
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
    const RangeCounts counts = rangeCounts(reached);
    int low = 0;  // always possible
    int high = static_cast<int>(reached.size()) / kLevelsPerGame;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (allowsGames(counts, middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace questions::check
