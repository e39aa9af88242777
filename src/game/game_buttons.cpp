/*
 * Hides the listed controls by name; hiding another needs only a further entry.
 */
#include "game/game_buttons.h"

namespace game {

void HideGameButtons(platform::Form& window) {
    for (const char* name : {"Button_Frage", "Button_Richtig", "Button_aufhoeren", "AutorZeile"}) {
        window[QLatin1String(name)].visible = false;
    }
}

}  // namespace game
