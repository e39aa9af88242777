#pragma once

#include "forms/form1_design.h"

// The start-up sequence's font reset: Arial 10 for the question, the answers and the buttons,
// Arial for the ladder and the title.
void resetFonts(const forms::Form1Controls& form1);

// The font menu's choice goes to the question and its answers; the dialog starts from
// Antwort_A's font.
const platform::Font& questionFont(const forms::Form1Controls& form1);
void applyQuestionFont(const forms::Form1Controls& form1, const platform::Font& font);
