#pragma once

#include "forms/form1_design.h"
#include "game/game_state.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "program/settings.h"
#include "program/texts.h"
#include "questions/question_data.h"

namespace game {

// What the game's operations work on: the pieces of the program they read and write and the
// game window.
struct GameContext {
    platform::Services& services;
    platform::RandomSource& random;
    QuestionData& questions;
    GameState& game;
    const Settings& settings;
    const Texts& texts;
    const forms::Form1Controls& window;
};

}  // namespace game
