#pragma once

#include "game/game_context.h"

namespace game {

// A tick of the short display (every 100 ms): counts the display time down, then hides the
// answers of an open question, all but those the 50:50 joker turned red.
void shortDisplayTick(GameContext& context);

// Answers on request: each press shows the next answer in screen order A, B, C, D (the
// components A, C, B, D); the fourth press also hides the button.
void revealNextAnswer(const forms::Form1Controls& window);

// The hidden field beside the author line opens the way to the question designer.
void unlockDesignerEntry(const forms::Form1Controls& window);

}  // namespace game
