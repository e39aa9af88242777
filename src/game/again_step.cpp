/*
 * Tests the games left first, then the best list, then the name prompt; the first match decides,
 * and nothing is changed.
 */
#include "game/again_step.h"

namespace game {

AgainStep againStep(const GameContext& context) {
    if (context.game.gamesLeft >= 1) return AgainStep::NextGame;
    if (!context.settings.bestListEnabled) return AgainStep::StartUp;
    if (!context.window.NamenEingabe.visible) return AgainStep::AskForName;
    return AgainStep::TakeName;
}

}  // namespace game
