#pragma once

#include <QList>
#include <optional>
#include <utility>

#include "questions/check/question_file_check.h"

namespace questions::check {

inline constexpr int kLevelsPerGame = 15;

// The levels a question can be drawn at, as a range of level indices 0..14 (the level's
// question is played for kLadderAmounts[index]); nothing when it reaches none.
std::optional<std::pair<int, int>> reachedLevels(std::int32_t min, std::int32_t max);

// How many questions each level can draw from.
QList<LevelSupply> levelSupply(const QList<std::pair<int, int>>& reached);

// The most games of fifteen questions, each drawn once, that the questions allow.
int mostFullGames(const QList<std::pair<int, int>>& reached);

}  // namespace questions::check
