#pragma once

#include <QString>
#include <optional>

#include "game/game_context.h"

namespace game {

// Best-list mode, the player's games used up: the name field appears with its prompt.
void showNamePrompt(GameContext& context);

// The name in the field, without blanks around it, at most 15 characters; nothing while it is
// empty or still the prompt.
std::optional<QString> confirmedPlayerName(GameContext& context);

// After the name entry: the field goes, the total starts at 0 with a new game and all games,
// and the used questions come back unless they are kept.
void startNewPlayer(GameContext& context);

}  // namespace game
