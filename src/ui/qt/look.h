#pragma once

namespace ui::qt {

// The program's look: one style on every platform, and buttons in the game's gold and blue.
// Called once the application object exists.
void applyLook();

}  // namespace ui::qt
