/*
 * Works out a field's mark from its yellow and green boxes and the open-question flag, then
 * applies it to frame and symbol. No mark is stored, so the display is only as current as the last
 * call of showAnswerMarks.
 */
#include "game/answer_marks.h"

#include "game/answer_fields.h"

namespace game {

namespace {

bool rightAnswerShown(const forms::Form1Controls& window) {
    for (int position : kPositions) {
        if (window.greenBox(position).visible) return true;
    }
    return false;
}

}  // namespace

// Green is tested before yellow, so a marked answer that proves right reads Right. With position 2
// yellow, 3 green and the question closed, 3 gives Right, 2 Wrong, and 1 and 4 None.
AnswerMark answerMark(const forms::Form1Controls& window, const GameState& game, int position) {
    if (window.greenBox(position).visible) return AnswerMark::Right;
    if (!window.yellowBox(position).visible) return AnswerMark::None;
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
    const forms::Form1Controls& window = context.window;
    for (int position : kPositions) {
        const AnswerMark mark = context.settings.clearMarks
                                    ? answerMark(window, context.game, position)
                                    : AnswerMark::None;
        // The outline follows the yellow box alone, so it stays around the marked answer after
        // evaluation, whichever symbol that answer then gets.
        window.markFrame(position).visible =
            context.settings.clearMarks && window.yellowBox(position).visible;
        platform::Control& symbol = window.markSymbol(position);
        symbol.visible = mark != AnswerMark::None;
        if (symbol.visible) symbol.picture = markSymbolPicture(mark);
    }
}

}  // namespace game
