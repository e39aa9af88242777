#pragma once

#include "game/game_context.h"

namespace game {

// Places the question and the answers by their line counts and shows them (in answers-on-
// request mode only the reveal button); starts the short display in its mode.
void ShowQuestion(GameContext& context);

// Before a question is drawn: no yellow or green box, black answers, no reveal button.
void ResetAnswerDisplay(const forms::Form1Controls& window);

}  // namespace game
