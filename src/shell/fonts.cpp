/*
 * Sets and reads the fonts of the game window's controls. The reset touches only name and size,
 * and leaves the ladder and title their sizes, while applyQuestionFont replaces the whole font,
 * style and colour included. questionFont returns a reference, so it follows later changes to
 * Antwort_A.
 */
#include "shell/fonts.h"

using platform::Control;

void resetFonts(const forms::Form1Controls& form1) {
    for (Control* control : form1.questionAndAnswerLabels()) {
        control->font.name = QStringLiteral("Arial");
        control->font.setPointSize(10);
    }
    for (Control* button : {&form1.Button_Frage, &form1.Button_Richtig, &form1.Button_aufhoeren,
                            &form1.Button_nochmal, &form1.Button_Ende}) {
        button->font.name = QStringLiteral("Arial");
        button->font.setPointSize(10);
    }
    for (Control* control : {&form1.Gewinntafel, &form1.Titelzeile}) {
        control->font.name = QStringLiteral("Arial");
    }
}

const platform::Font& questionFont(const forms::Form1Controls& form1) {
    return form1.Antwort_A.font;
}

void applyQuestionFont(const forms::Form1Controls& form1, const platform::Font& font) {
    for (Control* control : form1.questionAndAnswerLabels()) control->font = font;
}
