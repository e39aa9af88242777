#include "ui/qzr.h"

void TForm1::bindGameHandlers() {}

void TForm1::ResetForStart() { program_.questions.questionCount = 0; }

void TForm1::ReportQuestionError(std::int32_t number) {
    program_.services.showMessage(program_.texts.questionErrorPrefix +
                                  QStringLiteral("%1").arg(number, 2) + QStringLiteral("!!!"));
    HideGameButtons();
}

void TForm1::HideGameButtons() {
    for (const char* name : {"Button_Frage", "Button_Richtig", "Button_aufhoeren", "AutorZeile"}) {
        form[QLatin1String(name)].visible = false;
    }
}
