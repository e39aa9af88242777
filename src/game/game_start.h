#pragma once

#include "game/game_context.h"

namespace game {

// A fresh game for the same player: timers stopped, ladder and jokers back, board and
// buttons as at the start. The player's total stays; the designer's side is reset by its own
// window.
void NewGame(GameContext& context);

// The start of a start-up sequence, before a question file is loaded: window size, no
// questions, a new player without winnings, a new game. The font reset follows it.
void ResetForStart(GameContext& context);

}  // namespace game
