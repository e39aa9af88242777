#pragma once

#include <utility>

#include "game/game_context.h"
#include "platform/random_source.h"

namespace game {

// The two positions the 50:50 joker removes, in the order drawn: two different positions,
// neither of them the right one.
std::pair<int, int> drawFiftyFifty(platform::RandomSource& random, int rightPosition);

// A joker acts only while a question is open and only once a game; its red mark is its used
// flag. 50:50 removes two wrong answers (in short-display mode it shows them red instead).
void useFiftyFiftyJoker(GameContext& context);
// The telephone joker is a classmate's help: the program only marks it used.
void useTelephoneJoker(GameContext& context);
// The third joker rejects the open question for another of the same level, or, as the
// audience joker, is only marked used.
void useThirdJoker(GameContext& context);

}  // namespace game
