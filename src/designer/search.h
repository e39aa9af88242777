#pragma once

#include "designer/designer_context.h"

namespace designer {

// "Suchen": the first click opens the search field with its prompt, and the next search then
// begins at question 1; each further click shows the next question of the file, after the
// one shown, that holds the field's text in any case. Without one the field closes and the
// question shown stays; a search never starts over at question 1 by itself.
void searchClick(DesignerContext& context);

}  // namespace designer
