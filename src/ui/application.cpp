#include "ui/application.h"

#include "game/game_hooks.h"
#include "questions/question_hooks.h"

Application::Application(platform::Services& services)
    : program(services), form1(program, form2), form2(program, form1), desktop(services) {
    desktop.addForm(form1.form);
    desktop.addForm(form2.form);
}

std::optional<QString> Application::variable(const QString& name) const {
    if (auto value = questionVariable(program.questions, name)) return value;
    if (name == u"currentNumber") return QString::number(form2.currentNumber());
    return game::gameVariable(program.game, name);
}

std::optional<QString> Application::storeField(int position, const QString& field) const {
    return storeFieldText(program.questions, position, field);
}
