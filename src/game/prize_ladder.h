#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace game {

inline constexpr int kTopLevel = 15;
inline constexpr std::int32_t kTopPrize = 1000000;

// The pixel row of a ladder level: row 0 lies below the ladder, each level 25 pixels higher.
constexpr int ladderRow(int level) {
    return 430 - 25 * level;
}

// The level a wrong answer falls back to: 0, 5 (1.000 €) or 10 (32.000 €).
constexpr int securedLevel(int level) {
    return level >= 10 ? 10 : level >= 5 ? 5 : 0;
}

// Writes the amounts and rows of all sixteen levels into the game state.
void fillLadder(GameState& game);

}  // namespace game
