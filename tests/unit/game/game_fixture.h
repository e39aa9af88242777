#pragma once

#include "forms/form1_design.h"
#include "game/game_context.h"
#include "game/game_start.h"
#include "platform/scripted/scripted_services.h"

// The game's pieces over the designed game window and scripted services, with a new game
// started; no designer window.
struct GameFixture {
    GameFixture() {
        texts.assignDefaults();
        game::NewGame(context);
    }

    platform::scripted::ScriptedServices services;
    platform::RandomSource random;
    QuestionData data;
    GameState state;
    Settings settings;
    Texts texts;
    platform::Form window{QStringLiteral("Form1")};
    const forms::Form1Controls controls{window};
    game::GameContext context{services, random, data, state, settings, texts, controls};
};
