#pragma once

#include "game/game_context.h"

namespace game {

// [Frage] with no question open: a new question is drawn and shown. With one open, nothing.
void openQuestion(GameContext& context);

// A press on an answer field while a question is open marks that answer yellow.
void markAnswer(GameContext& context, int position);

// [Richtig ?]: all answers show again and, for an open question, the right one turns green
// and the pointer starts up one level or down to the secured level.
void evaluateAnswer(GameContext& context);

// The ends of the pointer's ride: up after a right answer, down after a wrong one.
void pointerArrivedUp(GameContext& context);
void pointerArrivedDown(GameContext& context);

// [Gewinn mitnehmen]: the game ends with what was reached; an open question stays open.
void takeWinnings(GameContext& context);

}  // namespace game
