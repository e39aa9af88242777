#pragma once

#include <QString>

#include "game/game_context.h"

namespace game {

// The marks that need no colour, over the answer fields: the marked field is outlined and
// carries a marker, the right answer (once shown green) a check mark, and a marked answer
// that [Richtig ?] found wrong a cross. Derived from what the fields show; with the marks
// switched off nothing of them shows.
enum class AnswerMark { None, Marked, Right, Wrong };

AnswerMark answerMark(const forms::Form1Controls& window, const GameState& game, int position);
// The picture of a mark's symbol; empty for none.
QString markSymbolPicture(AnswerMark mark);

// Brings the marks of all four fields up to date; run after every event of the game window.
void showAnswerMarks(GameContext& context);

}  // namespace game
