#pragma once

#include "platform/form.h"

// Fills the game window with its controls, menus and timers as designed. Event handlers stay
// empty; the game window binds them. The link label Copyright1 keeps the address it opens
// in its text.
void designForm1(platform::Form& form);
