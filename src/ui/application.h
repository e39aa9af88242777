#pragma once

#include "platform/desktop.h"
#include "ui/classroom_mode.h"
#include "ui/program.h"
#include "ui/qzr.h"
#include "ui/qzredit.h"

// The whole program on some set of services: the state, both windows and the desktop that
// carries their events. The real program and the scenario runner both start this.
class Application {
  public:
    explicit Application(platform::Services& services);

    // Program start: the game window is shown and activated.
    void start() { desktop.start(); }

    Program program;
    // Each window is given the other before it is built; neither uses it while being built.
    TForm1 form1;
    TForm2 form2;
    platform::Desktop desktop;
    // Hooks the game window's events, so it comes after the window bound them.
    ClassroomMode classroom;
};
