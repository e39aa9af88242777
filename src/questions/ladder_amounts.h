#pragma once

#include <array>
#include <cstdint>

// The prize ladder: the amount of every level, 0 to 15. The game plays it; the designer's
// Min and Max lists offer its entries, and a question's Min and Max name them.
inline constexpr std::array<std::int32_t, 16> kLadderAmounts = {
    0,    100,   200,   300,   500,    1000,   2000,   4000,
    8000, 16000, 32000, 64000, 125000, 250000, 500000, 1000000};
