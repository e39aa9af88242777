#pragma once

#include <QString>

#include "designer/designer_context.h"

namespace designer {

// Speichern: the edits of the question shown into the store, then the store into its file.
void saveToItsFile(DesignerContext& context);

// Speichern unter, once a name was chosen: the name (with the question files' extension when
// it has none) becomes the file's, and the store is saved there. A failed save puts the old
// name back, so the designer goes on with the old file, and passes the error on.
void saveUnderName(DesignerContext& context, const QString& chosen);

}  // namespace designer
