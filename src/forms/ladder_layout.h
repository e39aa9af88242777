#pragma once

// The prize ladder as the game window lays it out, levels 0 to 15.

// The levels a wrong answer cannot fall below once reached (1.000 € and 32.000 €); the
// secured-level marker stands on their rows.
inline constexpr int kFirstSecuredLevel = 5;
inline constexpr int kSecondSecuredLevel = 10;

// The pixel row of a ladder level: row 0 lies below the ladder, each level 25 pixels higher.
constexpr int ladderRow(int level) {
    return 430 - 25 * level;
}
