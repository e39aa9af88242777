#pragma once

#include <array>
#include <cstdint>

// The prize ladder: the amount of every level, 0 to 15.
inline constexpr std::array<std::int32_t, 16> kLadderAmounts = {
    0,    100,   200,   300,   500,    1000,   2000,   4000,
    8000, 16000, 32000, 64000, 125000, 250000, 500000, 1000000};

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
