#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "forms/form1_design.h"
#include "forms/form2_design.h"
#include "platform/services.h"
#include "program/settings.h"
#include "program/texts.h"
#include "questions/question_data.h"
#include "shell/best_list.h"

// What the command-line switches change: the settings and texts, the question file to load,
// the short display's countdown, the best list, and the menus, pictures and hints of the game
// window. The E switch also puts the language's texts into the designer window.
struct CommandLineContext {
    platform::Services& services;
    Settings& settings;
    Texts& texts;
    QuestionData& questions;
    BestList& bestList;
    std::int32_t& shortDisplayCountdown;
    const forms::Form1Controls& form1;
    const forms::Form2Controls& form2;
};

// The first step of every start-up sequence: every setting to its default and the default
// texts, then the switches of the command line in their order. The E switch loads the
// language texts and the B switch prepares and loads the best list at once, so their errors
// arrive here.
void ReadCommandLine(CommandLineContext& context);

// The file the D switches of these parameters name, the last one counting, as ReadCommandLine
// takes it; nothing when no D switch is given.
std::optional<QString> questionFileSwitch(const QStringList& parameters);
