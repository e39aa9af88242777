#pragma once

#include "designer/designer_context.h"

namespace designer {

// Enter in the number field: the fields are written back and the question whose number was
// typed is shown, the file growing by one when it names the entry right after its end (as
// the one-step control reads the field). The search closes, as after every move. A number
// field without a whole number throws the conversion error once the fields are written back.
void jumpToTypedNumber(DesignerContext& context);

}  // namespace designer
