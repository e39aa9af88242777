#pragma once

#include <QString>
#include <optional>

#include "game/game_state.h"

namespace game {

// Values the scenario checks read by name: "level", "winnings", "totalWinnings", "gamesLeft".
std::optional<QString> gameVariable(const GameState& game, const QString& name);

}  // namespace game
