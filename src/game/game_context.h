#pragma once

#include "game/game_state.h"
#include "game/settings.h"
#include "game/texts.h"
#include "platform/form.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "questions/question_data.h"

namespace game {

// What the game's operations work on: the pieces of the program they read and write, the game
// window, and the designer window, a few of whose fields every new game resets.
struct GameContext {
    platform::Services& services;
    platform::RandomSource& random;
    QuestionData& questions;
    GameState& game;
    const Settings& settings;
    const Texts& texts;
    platform::Form& window;
    platform::Form* designer = nullptr;
};

}  // namespace game
