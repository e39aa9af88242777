#pragma once

#include "platform/form.h"

// Fills the question designer window with its controls and menus as designed. Event
// handlers stay empty; the designer window binds them.
void designForm2(platform::Form& form);
