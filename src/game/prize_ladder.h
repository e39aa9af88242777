#pragma once

#include <cstdint>

#include "forms/ladder_layout.h"
#include "game/game_state.h"

namespace game {

inline constexpr int kTopLevel = 15;
inline constexpr std::int32_t kTopPrize = kLadderAmounts[kTopLevel];

// The level a wrong answer falls back to: 0 or the highest secured level reached.
constexpr int securedLevel(int level) {
    if (level >= kSecondSecuredLevel) return kSecondSecuredLevel;
    return level >= kFirstSecuredLevel ? kFirstSecuredLevel : 0;
}

// Writes the amounts and rows of all sixteen levels into the game state.
void fillLadder(GameState& game);

}  // namespace game
