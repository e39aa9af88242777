#pragma once

#include "forms/form1_design.h"
#include "program/settings.h"

// The game window's "Ansicht" menu: full screen and the marks that need no colour, and the
// V switch that starts the program full screen.
namespace view_menu {

// "Vollbild": the window fills the screen without its menu bar, or comes back from it.
void toggleFullScreen(platform::Form& form1);
// The V switch: full screen when the program starts. A later start-up sequence (a new file,
// [Noch einmal]) leaves the window as the presenter left it.
void applyFullScreenSwitch(platform::Form& form1, Settings& settings);
// "Deutliche Markierungen": on by default, a tick in the menu while on.
void toggleClearMarks(const forms::Form1Controls& form1, Settings& settings);

}  // namespace view_menu
