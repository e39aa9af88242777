#pragma once

#include "platform/form.h"

namespace forms {

// What a screen reader calls each control of the two windows that shows no caption of its
// own: fields, lists, pictures, click fields, and labels the program fills later.
void nameGameWindowControls(platform::Form& form);
void nameDesignerControls(platform::Form& form);

}  // namespace forms
