/*
 * Looks a name up in the question counts first, then as the designer's current number, and
 * otherwise hands it to the game values, whose empty result becomes the answer.
 */
#include "support/program_variables.h"

#include "support/game_variables.h"
#include "support/question_variables.h"

namespace test_support {

std::optional<QString> programVariable(const Application& application, const QString& name) {
    if (auto value = questionVariable(application.program.questions, name)) return value;
    if (name == u"currentNumber") return QString::number(application.form2.currentNumber());
    return gameVariable(application.program.game, name);
}

}  // namespace test_support
