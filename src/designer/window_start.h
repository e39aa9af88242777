#pragma once

#include "designer/designer_context.h"

namespace designer {

// Once, when the program starts: empty answer fields, the full prize range, a marker on
// every answer of the store (LoadEditFields relies on it) and the Min and Max lists.
void prepareWindow(DesignerContext& context);

// Each time the game window opens the designer: its place and size, the title and author of
// the file the game loaded (so a save without a new Öffnen keeps them), and question 1.
void openWindow(DesignerContext& context);

}  // namespace designer
