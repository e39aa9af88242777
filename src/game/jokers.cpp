/*
 * Each joker goes through takeJoker, which treats the visible mark as the record of use: once
 * shown, it blocks that joker until NewGame hides it. The 50:50 joker then removes two wrong
 * answers, the third can exchange the question, and the telephone joker does nothing beyond its
 * mark.
 */
#include "game/jokers.h"

#include "game/answer_fields.h"
#include "game/question_display.h"
#include "game/question_draw.h"

namespace game {

namespace {

int drawPosition(platform::RandomSource& random) {
    return static_cast<int>(random.next(4)) + 1;
}

// Marks the joker used; false when it may not act now.
bool takeJoker(GameContext& context, platform::Control& mark) {
    if (mark.visible || !context.game.questionOpen) return false;
    mark.visible = true;
    return true;
}

void removeAnswer(GameContext& context, int position) {
    platform::Control& label = context.window.answerLabel(position);
    if (context.settings.shortDisplay) {
        // Red keeps it on screen when the display time runs out.
        label.visible = true;
        label.font.color = kRemovedAnswerRed;
    } else {
        label.visible = false;
    }
}

}  // namespace

// Draws again until both positions are wrong and different. With 3 right, draws of 3, 1, 1, 4
// reject the first 3 and the second 1 and return 1 and 4, leaving 2 and 3.
std::pair<int, int> drawFiftyFifty(platform::RandomSource& random, int rightPosition) {
    int first = 0;
    do {
        first = drawPosition(random);
    } while (first == rightPosition);
    int second = 0;
    do {
        second = drawPosition(random);
    } while (second == first || second == rightPosition);
    return {first, second};
}

void useFiftyFiftyJoker(GameContext& context) {
    if (!takeJoker(context, context.window.Joker_50_weg)) return;
    const auto [first, second] = drawFiftyFifty(context.random, context.game.rightPosition);
    removeAnswer(context, first);
    removeAnswer(context, second);
}

void useTelephoneJoker(GameContext& context) {
    takeJoker(context, context.window.Joker_tel_weg);
}

void useThirdJoker(GameContext& context) {
    if (!takeJoker(context, context.window.Joker_pub_weg)) return;
    // Checked after the mark is set, so the joker is used up even when no new question follows.
    if (!context.settings.nextQuestionJoker) return;
    // Repeats the steps of openQuestion, which would return at once here because the question is
    // still open; level and winnings stay as they are.
    ResetAnswerDisplay(context.window);
    DrawQuestion(context);
    ShowQuestion(context);
}

}  // namespace game
