/*
 * Turns a few known names into the decimal text of the matching game number; any other name gives
 * nullopt, not an empty string.
 */
#include "game/game_hooks.h"

namespace game {

std::optional<QString> gameVariable(const GameState& game, const QString& name) {
    if (name == u"level") return QString::number(game.level);
    if (name == u"winnings") return QString::number(game.winnings);
    if (name == u"totalWinnings") return QString::number(game.totalWinnings);
    if (name == u"gamesLeft") return QString::number(game.gamesLeft);
    return std::nullopt;
}

}  // namespace game
