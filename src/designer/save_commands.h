#pragma once

#include <QString>

#include "designer/designer_context.h"

namespace designer {

// Speichern: the edits of the question shown into the store, then the store into its file in
// the encoding it was read in. False when the user declined a save that the encoding could not
// hold; nothing was written then.
bool saveToItsFile(DesignerContext& context);

// Speichern unter, once a name was chosen: the name (with the question files' extension when
// it has none) becomes the file's, and the store is saved there. A failed save puts the old
// name back, so the designer goes on with the old file, and passes the error on; so does a
// save the user declined, which gives false.
bool saveUnderName(DesignerContext& context, const QString& chosen);

}  // namespace designer
