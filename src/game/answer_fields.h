#pragma once

#include <QString>
#include <array>

#include "forms/form1_design.h"

namespace game {

// The answer positions 1 to 4 are named after the components A to D; on screen they read
// A, C, B, D (position 2 sits bottom left, position 3 top right).
inline constexpr std::array<int, 4> kPositions = {1, 2, 3, 4};

inline bool isPosition(int position) {
    return position >= 1 && position <= 4;
}
inline QChar componentLetter(int position) {
    return QChar(u'A' + (position - 1));
}
inline bool inLowerRow(int position) {
    return position == 2 || position == 4;
}

inline constexpr platform::Rgb kRemovedAnswerRed = 0xFF0000;
inline constexpr platform::Rgb kAnswerBlack = 0x000000;

}  // namespace game
