#pragma once

#include <QString>

#include "designer/designer_context.h"
#include "designer/sheet_output.h"
#include "platform/services.h"

namespace designer {

// The sheet of the file as the designer holds it: the edits of the question shown are taken
// into the store first (as a save does), the title and author lines as the fields show them.
PrintedSheet designerSheet(DesignerContext& context, const SheetChoice& choice);

// The save dialog of "Als PDF speichern…", proposing a name beside the question file.
platform::FileDialogOptions sheetPdfDialog(const QString& questionFileName, SheetKind kind);

inline const QString kPdfExtension = QStringLiteral("pdf");

}  // namespace designer
