#pragma once

#include <QString>

#include "designer/designer_context.h"

namespace designer {

// After a file was read into the store: its author, title and count, and its question 1.
void ShowOpenedFile(DesignerContext& context);
// After an import: the last question of the enlarged file.
void ShowImportedQuestions(DesignerContext& context);
// Before writing: the edits of the question shown, and the file's title and author lines.
void TakeEditsForSaving(DesignerContext& context);

// Told when an import filled the store up to its last entry and left the rest of the file.
QString ImportLimitMessage();

}  // namespace designer
