#pragma once

#include "game/game_state.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "program/settings.h"
#include "program/texts.h"
#include "questions/question_data.h"
#include "shell/best_list.h"

// Everything the program keeps for the whole run, owned in one place and reached by both
// windows: the question data, the game state, the settings, the texts and the best list.
struct Program {
    explicit Program(platform::Services& services) : services(services) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Services& services;
    platform::RandomSource random;
    QuestionData questions;
    GameState game;
    Settings settings;
    Texts texts;
    BestList bestList;
};
