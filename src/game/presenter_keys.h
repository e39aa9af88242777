#pragma once

#include <vector>

#include "forms/form1_design.h"
#include "game/game_state.h"

namespace game {

// What a key of the presenter does in the game window.
enum class PresenterEffect {
    Click,             // the same click as with the mouse, on the first control it would reach
    NextStep,          // [Frage] with no question open, otherwise as Return
    BlankScreen,       // black until the next key
    ToggleFullScreen,  // F11
    LeaveFullScreen,   // Esc
    MenuCommand,       // the menu item's command, while its menu offers it
};

struct PresenterKey {
    int virtualKey;
    PresenterEffect effect;
    // For Click the candidates, front one first; for MenuCommand the menu item.
    std::vector<platform::Control*> controls;
};

// Every presenter key: A to D (as the player reads the fields), Return, F, G, 1 to 3, N,
// Page Down, full stop, F11, Esc, and R for the ranking.
std::vector<PresenterKey> presenterKeys(const forms::Form1Controls& window);

// A key pressed in the game window while no text field has the focus. A click key acts
// only where a click could (a hidden button or a covered field does nothing), through the
// control's own handlers. True for every presenter key, whether or not it acted.
bool presenterKeyDown(const forms::Form1Controls& window, const GameState& game, int virtualKey);

}  // namespace game
