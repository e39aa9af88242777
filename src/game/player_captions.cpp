/*
 * Picks each caption by languageSelected alone: when it is off, the loaded text is ignored even if
 * filled; when it is on, that text is returned unchecked.
 */
#include "game/player_captions.h"

namespace game {

QString againCaption(const Settings& settings, const Texts& texts) {
    return settings.languageSelected ? texts.againCaption : QStringLiteral("Noch einmal");
}

QString enterNameCaption(const Settings& settings, const Texts& texts) {
    return settings.languageSelected ? texts.enterNameCaption : QStringLiteral("Namen eingeben");
}

QString newPlayerCaption(const Settings& settings, const Texts& texts) {
    return settings.languageSelected ? texts.newPlayerCaption : QStringLiteral("Neuer Spieler");
}

}  // namespace game
