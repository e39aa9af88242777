#pragma once

#include <QStringView>
#include <vector>

#include "scenario_tokens.h"

class ScenarioRun;

// A command of the scenario language: its word and the member of ScenarioRun that runs it,
// given the line's words.
struct ScenarioCommand {
    using Handler = void (ScenarioRun::*)(const std::vector<Token>&);
    QStringView name;
    Handler handler;
};

// The handler of the command named by word; nullptr when the table has none.
template <std::size_t N>
ScenarioCommand::Handler findCommand(const ScenarioCommand (&table)[N], QStringView word) {
    for (const ScenarioCommand& command : table) {
        if (command.name == word) return command.handler;
    }
    return nullptr;
}
