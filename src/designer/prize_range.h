#pragma once

#include "designer/designer_state.h"
#include "forms/form2_design.h"

namespace designer {

// The entry chosen in the Min list; Max follows it to the same amount, or to no selection for
// the top amount, which the Max list does not offer. The store changes only when the fields
// are written back.
void takeChosenMin(const forms::Form2Controls& window, DesignerState& state);
// The entry chosen in the Max list.
void takeChosenMax(const forms::Form2Controls& window, DesignerState& state);

}  // namespace designer
