#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace game {

inline constexpr int kTopLevel = 15;
inline constexpr std::int32_t kTopPrize = 1000000;
// The levels a wrong answer cannot fall below once reached: 1.000 € and 32.000 €.
inline constexpr int kFirstSecuredLevel = 5;
inline constexpr int kSecondSecuredLevel = 10;

// The pixel row of a ladder level: row 0 lies below the ladder, each level 25 pixels higher.
constexpr int ladderRow(int level) {
    return 430 - 25 * level;
}

// The level a wrong answer falls back to: 0 or the highest secured level reached.
constexpr int securedLevel(int level) {
    if (level >= kSecondSecuredLevel) return kSecondSecuredLevel;
    return level >= kFirstSecuredLevel ? kFirstSecuredLevel : 0;
}

// Writes the amounts and rows of all sixteen levels into the game state.
void fillLadder(GameState& game);

}  // namespace game
