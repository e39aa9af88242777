#pragma once

#include <QString>

#include "designer/designer_context.h"

namespace designer {

// After Öffnen met a fault the game's reader stops at, and after the reader's own message:
// the line under the command buttons names the fault with its line, as Prüfen does, and
// says that the designer shows only what came before it; its button runs Prüfen.
// readerText stands for a fault the check does not name (a file it cannot read).
void showFaultyFileHint(DesignerContext& context, const QString& readerText);

// A file opened without such a fault, or checked, takes the line away.
void hideFaultyFileHint(const forms::Form2Controls& window);

}  // namespace designer
