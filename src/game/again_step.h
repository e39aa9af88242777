#pragma once

#include "game/game_context.h"

namespace game {

// What [Noch einmal] does next: another game while the player has games left; without the
// best list the start-up sequence; in best-list mode the name prompt, and once it shows, the
// name entry.
enum class AgainStep { NextGame, StartUp, AskForName, TakeName };

AgainStep againStep(const GameContext& context);

}  // namespace game
