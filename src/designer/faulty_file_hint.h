#pragma once

#include <cstdint>

#include "designer/designer_context.h"

namespace designer {

// After Öffnen met a fault the game's reader stops at: names the fault with its line, as
// Prüfen does, says that the designer shows only what came before it, and offers Prüfen.
// readerText is what the reader said, for a fault the check does not name.
void offerCheckOfFaultyFile(DesignerContext& context, const QString& readerText = {});

}  // namespace designer
