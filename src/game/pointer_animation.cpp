/*
 * Moves the level pointer by one pixel a tick and hands over to the game flow on arrival. From top
 * 102 to target 100, two ticks move it and the third reports the arrival.
 */
#include "game/pointer_animation.h"

#include "game/game_flow.h"

namespace game {

bool stepPointerUp(platform::Control& pointer, int target) {
    if (pointer.top <= target) return true;
    --pointer.top;
    return false;
}

bool stepPointerDown(platform::Control& pointer, int target) {
    if (pointer.top >= target) return true;
    ++pointer.top;
    return false;
}

void pointerUpTick(GameContext& context) {
    if (!stepPointerUp(context.window.Gewinnzeiger, context.game.pointerTarget)) {
        return;
    }
    // Stopped before the arrival code, which may thus start timers itself.
    context.window.Timer1.enabled = false;
    pointerArrivedUp(context);
}

void pointerDownTick(GameContext& context) {
    if (!stepPointerDown(context.window.Gewinnzeiger, context.game.pointerTarget)) {
        return;
    }
    context.window.Timer2.enabled = false;
    pointerArrivedDown(context);
}

}  // namespace game
