#pragma once

#include <array>
#include <cstdint>

#include "program/ladder_amounts.h"

// The state of one game and of the player across games.
struct GameState {
    // Filled by every new game.
    std::array<std::int32_t, 16> amounts{};
    std::array<std::int32_t, 16> ladderTop{};

    std::uint8_t level = 0;
    std::int32_t winnings = 0;
    bool questionOpen = false;
    std::int32_t markedPosition = 0;
    std::int32_t rightPosition = 0;
    bool winningsTaken = false;
    std::int32_t pointerTarget = 0;

    // Milliseconds the short display still shows the answers; set by the K switch and games.
    std::int32_t shortDisplayCountdown = 0;

    std::int32_t totalWinnings = 0;
    std::int32_t gamesLeft = 0;
};
