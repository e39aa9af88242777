#pragma once

#include "designer/designer_context.h"

namespace designer {

// Before a save: when the texts hold characters that the file's encoding cannot, says which
// and where and offers UTF-8, which holds them all. True when the save may go on (the
// encoding may then have become UTF-8); false when the user declined, and nothing is saved.
bool encodingHoldsAllTexts(DesignerContext& context);

}  // namespace designer
