#pragma once

#include <QString>

#include "ui/qt/printer_module/printer_module.h"

namespace ui::qt {

// The printer module's print function, the module loaded on the first call and kept; null
// when it cannot be loaded, with why in whyNot.
printer_module::PrintWithDialog loadPrinterModule(QString& whyNot);

}  // namespace ui::qt
