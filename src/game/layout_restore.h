#pragma once

#include "forms/form1_design.h"

namespace game {

// Puts the game window's boxes, click fields, texts, buttons, joker fields, ladder pointers,
// total label and link label back to their designed places, undoing what a game moved or
// widened.
void restoreGameLayout(const forms::Form1Controls& window);

}  // namespace game
