/*
 * Clears the visible flag of the play controls; nothing here brings them back, so a new game has
 * to show its buttons again.
 */
#include "game/game_buttons.h"

namespace game {

void HideGameButtons(const forms::Form1Controls& window) {
    for (platform::Control* control : {&window.Button_Frage, &window.Button_Richtig,
                                       &window.Button_aufhoeren, &window.AutorZeile}) {
        control->visible = false;
    }
}

}  // namespace game
