#pragma once

#include <QString>

#include "designer/designer_context.h"

namespace designer {

// After a file was read into the store: its author, title and count, and its question 1.
void showOpenedFile(DesignerContext& context);
// After an import: the last question of the enlarged file.
void showImportedQuestions(DesignerContext& context);
// Before writing: the edits of the question shown, and the file's title and author lines.
void takeEditsForSaving(DesignerContext& context);

// Told when an import filled the store up to its last entry and left the rest of the file.
QString importLimitMessage();

}  // namespace designer
