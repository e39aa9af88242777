#include "ui/qzr.h"

#include "shell/command_line.h"

void TForm1::bindShellHandlers() {}

void TForm1::ResetFonts() {}

void TForm1::refreshBestList() {}

void TForm1::enterIntoBestList(const QString& /*name*/, std::int32_t /*totalWinnings*/) {}

void TForm1::readCommandLine() {
    Settings& settings = program_.settings;
    settings.questionFileGiven = false;
    settings.showRemainingCount = false;
    settings.keepUsedQuestions = false;
    program_.texts.assignDefaults();
    for (const QString& parameter : program_.services.commandLine()) {
        const auto option = parseSwitch(parameter);
        if (!option) continue;
        switch (option->letter.unicode()) {
            case u'D':
                settings.questionFileGiven = true;
                program_.questions.questionFileName = option->value;
                break;
            case u'N':
                settings.keepUsedQuestions = true;
                settings.showRemainingCount = true;
                break;
            case u'R': settings.showRemainingCount = true; break;
            default: break;
        }
    }
}
