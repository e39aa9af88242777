#pragma once

#include <QString>

#include "forms/form1_design.h"
#include "forms/form2_design.h"
#include "program/texts.h"

// Where the texts of the language file go: captions and hints of the game window (Form1)
// and the designer window (Form2), the game window's caption, and the text variables.
struct LanguageTargets {
    const forms::Form1Controls& gameWindow;
    const forms::Form2Controls& designerWindow;
    Texts& texts;
};

// Replaces the target of key with text as a whole; a key without a target changes nothing.
void applyLanguageText(int key, const QString& text, LanguageTargets& targets);
