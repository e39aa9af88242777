/*
 * Switches the game window's full screen and the clear marks, writing the form's state and the
 * settings directly.
 */
#include "shell/view_menu.h"

namespace view_menu {

void toggleFullScreen(platform::Form& form1) {
    form1.fullScreen = !form1.fullScreen;
}

void applyFullScreenSwitch(platform::Form& form1, Settings& settings) {
    settings.startFullScreen = true;
    // startFullScreen is set above this check because the defaults clear it at every start-up,
    // while fullScreenStarted stays set and protects the window afterwards.
    if (settings.fullScreenStarted) return;
    settings.fullScreenStarted = true;
    form1.fullScreen = true;
}

void toggleClearMarks(const forms::Form1Controls& form1, Settings& settings) {
    settings.clearMarks = !settings.clearMarks;
    form1.clearMarksItem.checked = settings.clearMarks;
}

}  // namespace view_menu
