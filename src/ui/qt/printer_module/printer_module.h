#pragma once

// What the program and its printer module share. The module holds the printer dialog and
// everything that needs Qt's print support, so a start loads none of it: the module is loaded
// the first time a sheet is printed.

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace printer_module {

enum class PrintOutcome { Printed, Cancelled, PrinterFailed };

// Asks for a printer over parent; paint draws the pages on the printer chosen and says
// whether the printer could be reached.
using PrintWithDialog = PrintOutcome (*)(QWidget* parent, const QString& documentName,
                                         const std::function<bool(QPagedPaintDevice&)>& paint);

// The name the module exports its PrintWithDialog under.
inline constexpr char kPrintWithDialogSymbol[] = "kwislaroPrintWithDialog";

}  // namespace printer_module
