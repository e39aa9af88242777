#pragma once

class QApplication;

namespace ui::qt {

// The program's look: one style on every platform, and buttons in the game's gold and blue.
void applyLook(QApplication& application);

}  // namespace ui::qt
