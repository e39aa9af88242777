/*
 * Sets fonts directly on the game window's controls, which are looked up by name. The reset
 * reaches the buttons, ladder and title as well, while a chosen font goes to the question and
 * answer labels alone.
 */
#include "shell/fonts.h"

namespace {

// The labels that show the question and its answers: the font menu changes these.
const char* const kQuestionAndAnswerLabels[] = {"Antwort_A", "Antwort_B", "Antwort_C", "Antwort_D",
                                                "Anz_FZ1",   "Anz_FZ2",   "Anz_FZ3"};

}  // namespace

void resetFonts(platform::Form& form1) {
    for (const char* name :
         {"Antwort_A", "Antwort_B", "Antwort_C", "Antwort_D", "Anz_FZ1", "Anz_FZ2", "Anz_FZ3",
          "Button_Frage", "Button_Richtig", "Button_aufhoeren", "Button_nochmal", "Button_Ende"}) {
        platform::Font& font = form1[QLatin1String(name)].font;
        font.name = QStringLiteral("Arial");
        font.setPointSize(10);
    }
    // Only the font name changes here; these two controls keep the point size they have.
    for (const char* name : {"Gewinntafel", "Titelzeile"}) {
        form1[QLatin1String(name)].font.name = QStringLiteral("Arial");
    }
}

// The reference leads to the control's own font, so a later change to Antwort_A shows through it.
const platform::Font& questionFont(platform::Form& form1) {
    return form1[QStringLiteral("Antwort_A")].font;
}

void applyQuestionFont(platform::Form& form1, const platform::Font& font) {
    for (const char* name : kQuestionAndAnswerLabels) form1[QLatin1String(name)].font = font;
}
