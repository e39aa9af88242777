#pragma once

#include "designer/designer_context.h"

namespace designer {

// Prüfen: checks the question file as it lies on disk, by the game's own reading rules, and
// lists the findings; a finding picked from the list shows its question. A failed load
// stops at its first fault with the game's short message; this names every fault and line.
void checkQuestionFileOnDisk(DesignerContext& context);

}  // namespace designer
