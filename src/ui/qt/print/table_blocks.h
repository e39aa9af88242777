#pragma once

#include "platform/table_screen.h"
#include "ui/qt/print/sheet_painter.h"

namespace ui::qt {

// A table (the ranking) as the pages of a printed sheet: its title and subtitle at the top,
// then the rows under their headings, the first three in bold.
SheetPages tablePages(const platform::TableScreen& table);

}  // namespace ui::qt
