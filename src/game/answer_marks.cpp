/*
 * Works out a mark for each answer field from its yellow and green boxes and the game state, then
 * shows it as frame and symbol. Nothing is stored between calls, so the marks follow the boxes at
 * the next run.
 */
#include "game/answer_marks.h"

#include "game/answer_fields.h"

namespace game {

namespace {

bool rightAnswerShown(platform::Form& window) {
    for (int position : kPositions) {
        if (greenBox(window, position).visible) return true;
    }
    return false;
}

platform::Control& markFrame(platform::Form& window, int position) {
    return window[QStringLiteral("markFrame") + componentLetter(position)];
}

platform::Control& markSymbol(platform::Form& window, int position) {
    return window[QStringLiteral("markSymbol") + componentLetter(position)];
}

}  // namespace

AnswerMark answerMark(platform::Form& window, const GameState& game, int position) {
    // Green is tested before yellow, so a field that was marked and is right counts as Right.
    if (greenBox(window, position).visible) return AnswerMark::Right;
    if (!yellowBox(window, position).visible) return AnswerMark::None;
    // Evaluated: [Richtig ?] closed the question and showed the right answer elsewhere.
    const bool evaluated = !game.questionOpen && rightAnswerShown(window);
    return evaluated ? AnswerMark::Wrong : AnswerMark::Marked;
}

QString markSymbolPicture(AnswerMark mark) {
    switch (mark) {
        case AnswerMark::Marked:
            return QStringLiteral(":/assets/mark_chosen.png");
        case AnswerMark::Right:
            return QStringLiteral(":/assets/mark_right.png");
        case AnswerMark::Wrong:
            return QStringLiteral(":/assets/mark_wrong.png");
        case AnswerMark::None:
            break;
    }
    return {};
}

void showAnswerMarks(GameContext& context) {
    platform::Form& window = context.window;
    for (int position : kPositions) {
        const AnswerMark mark = context.settings.clearMarks
                                    ? answerMark(window, context.game, position)
                                    : AnswerMark::None;
        // Follows the yellow box, not the mark, so a marked answer keeps its outline once it
        // counts as Right.
        markFrame(window, position).visible =
            context.settings.clearMarks && yellowBox(window, position).visible;
        platform::Control& symbol = markSymbol(window, position);
        symbol.visible = mark != AnswerMark::None;
        if (symbol.visible) symbol.picture = markSymbolPicture(mark);
    }
}

}  // namespace game
