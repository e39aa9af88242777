/*
 * Copies the fixed amounts and works out each level's pointer row.
 */
#include "game/prize_ladder.h"

namespace game {

void fillLadder(GameState& game) {
    game.amounts = kLadderAmounts;
    for (int level = 0; level <= kTopLevel; ++level) game.ladderTop[level] = ladderRow(level);
}

}  // namespace game
