#pragma once

#include <QString>
#include <optional>

#include "game/game_state.h"

namespace test_support {

// Game values read by name: "level", "winnings", "totalWinnings", "gamesLeft".
std::optional<QString> gameVariable(const GameState& game, const QString& name);

}  // namespace test_support
