#include "game/line_placement.h"

namespace game {

namespace {

// Every line more moves a text this many pixels up.
constexpr int kLineStep = 8;

std::optional<int> topForLines(int lines, int oneLineTop) {
    if (lines <= 0) return std::nullopt;
    return oneLineTop - kLineStep * (lines - 1);
}

}  // namespace

std::optional<int> questionTopForLines(int lines) {
    return topForLines(lines, 268);
}

std::optional<int> answerTopForLines(int lines, bool lowerRow) {
    return topForLines(lines, lowerRow ? 417 : 345);
}

}  // namespace game
