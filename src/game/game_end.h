#pragma once

#include "game/game_context.h"

namespace game {

// The end of a game, however it ended: the board shows the player's new total, the winnings
// are added, the right answer shows green and [Noch einmal] offers what comes next.
void EndGame(GameContext& context);

// Adds the winnings of the game to the player's total and shows the total.
void AddToTotal(GameContext& context);

}  // namespace game
