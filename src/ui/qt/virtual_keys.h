#pragma once

namespace ui::qt {

// The Windows virtual-key code of a Qt key (Qt::Key), as key-down handlers expect it;
// 0 for keys without one.
int virtualKeyFromQtKey(int qtKey);

}  // namespace ui::qt
