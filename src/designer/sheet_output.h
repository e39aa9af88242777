#pragma once

#include <QString>
#include <optional>

#include "designer/printed_sheet.h"

namespace designer {

// Which sheet the user asked for: its kind and, when chosen, the prize range of its questions.
struct SheetChoice {
    SheetKind kind = SheetKind::Questionnaire;
    std::optional<SheetPrizeRange> range;
};

// Paper and PDF: the dialogs and the painting belong to the window system.
class SheetOutput {
  public:
    virtual ~SheetOutput() = default;

    // Nothing when the user cancelled.
    virtual std::optional<SheetChoice> chooseSheet(bool forPdf) = 0;
    // Shows the printer dialog and prints; nothing is printed when it is cancelled.
    virtual void print(const PrintedSheet& sheet) = 0;
    // Throws platform::Error when the file cannot be written; an old file stays whole then.
    virtual void writePdf(const PrintedSheet& sheet, const QString& fileName) = 0;
};

}  // namespace designer
