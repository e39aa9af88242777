#pragma once

#include "game/game_context.h"
#include "platform/control.h"

namespace game {

// One step of the level pointer towards its target, one pixel a tick. True when the pointer
// was already there: then it does not move and the ride is over.
bool stepPointerUp(platform::Control& pointer, int target);
bool stepPointerDown(platform::Control& pointer, int target);

// The ticks of Timer1 (up) and Timer2 (down): a step, or at the end the timer stops and the
// arrival runs.
void pointerUpTick(GameContext& context);
void pointerDownTick(GameContext& context);

}  // namespace game
