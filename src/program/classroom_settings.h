#pragma once

// The class mode's settings. The port of the A switch is read at every start-up sequence;
// the menu's choices are kept for the whole run.
struct ClassroomSettings {
    static constexpr int kDefaultPort = 8642;
    int switchPort = 0;       // the A switch: start the class mode on this port; 0 without it
    bool playAlong = false;   // "Alle spielen mit"
    bool typedNames = false;  // pupils type their names instead of getting one
    int maxPhones = 500;
};
