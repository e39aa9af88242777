/*
 * Brings a question whose captions are already set onto the screen, and clears the answer marks
 * before the next one. The line count of each caption gives its top, so captions must be in place
 * before ShowQuestion runs.
 */
#include "game/question_display.h"

#include "game/answer_fields.h"
#include "game/line_placement.h"

namespace game {

void ShowQuestion(GameContext& context) {
    const forms::Form1Controls& window = context.window;
    platform::Control& question = window.Anz_FZ1;
    // Three lines give 268 - 8 * 2 = 252; an empty caption gives no value and the old top stays.
    if (auto top = questionTopForLines(CountLines(question.caption))) question.top = *top;
    question.visible = true;

    for (int position : kPositions) {
        platform::Control& label = window.answerLabel(position);
        if (auto top = answerTopForLines(CountLines(label.caption), inLowerRow(position))) {
            label.top = *top;
        }
        label.font.color = kAnswerBlack;
    }
    for (int position : kPositions) {
        window.answerLabel(position).visible = !context.settings.answersOnRequest;
    }
    if (context.settings.answersOnRequest) window.Antwortenanzeiger.visible = true;

    if (context.settings.shortDisplay) {
        // The countdown is filled before the timer is enabled, so the first tick already finds the
        // full time.
        context.game.shortDisplayCountdown = context.settings.shortDisplayTime;
        window.KurzAnzeige.enabled = true;
    }
}

void ResetAnswerDisplay(const forms::Form1Controls& window) {
    for (int position : kPositions) {
        window.yellowBox(position).visible = false;
        window.greenBox(position).visible = false;
    }
    for (int position : kPositions) window.answerLabel(position).font.color = kAnswerBlack;
    window.Antwortenanzeiger.visible = false;
}

}  // namespace game
