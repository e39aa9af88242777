/*
 * Looks up one of four game values by its exact name and returns it as decimal text; other names
 * give an empty optional.
 */
#include "support/game_variables.h"

namespace test_support {

std::optional<QString> gameVariable(const GameState& game, const QString& name) {
    if (name == u"level") return QString::number(game.level);
    if (name == u"winnings") return QString::number(game.winnings);
    if (name == u"totalWinnings") return QString::number(game.totalWinnings);
    if (name == u"gamesLeft") return QString::number(game.gamesLeft);
    return std::nullopt;
}

}  // namespace test_support
