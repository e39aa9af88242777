#pragma once

#include <QFileDialog>

namespace ui::qt {

// Sizes the dialog and its detail columns so that a question folder's names, sizes, kinds
// and dates show in full instead of cut short.
void layOutFileDialog(QFileDialog& dialog);

}  // namespace ui::qt
