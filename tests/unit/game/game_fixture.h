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
        designForm1(window);
        game::NewGame(context);
    }

    platform::Control& control(const char* name) { return window[QLatin1String(name)]; }

    platform::scripted::ScriptedServices services;
    platform::RandomSource random;
    QuestionData data;
    GameState state;
    Settings settings;
    Texts texts;
    platform::Form window{QStringLiteral("Form1")};
    game::GameContext context{services, random, data, state, settings, texts, window};
};
