#pragma once

#include "platform/form.h"

// The start-up sequence's font reset: Arial 10 for the question, the answers and the buttons,
// Arial for the ladder and the title.
void resetFonts(platform::Form& form1);

// The font menu's choice goes to the question and its answers; the dialog starts from
// Antwort_A's font.
const platform::Font& questionFont(platform::Form& form1);
void applyQuestionFont(platform::Form& form1, const platform::Font& font);
