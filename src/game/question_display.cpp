/*
 * Brings a drawn question onto the board and clears the traces of the one before. ShowQuestion
 * reads the captions already in the labels, so they must be filled before it runs.
 */
#include "game/question_display.h"

#include "game/answer_fields.h"
#include "game/line_placement.h"

namespace game {

void ShowQuestion(GameContext& context) {
    platform::Form& window = context.window;
    platform::Control& question = window[QStringLiteral("Anz_FZ1")];
    // Three lines give 268 - 8 * 2 = 252; an empty caption gives no value and leaves the label
    // where it is.
    if (auto top = questionTopForLines(CountLines(question.caption))) question.top = *top;
    question.visible = true;

    for (int position : kPositions) {
        platform::Control& label = answerLabel(window, position);
        if (auto top = answerTopForLines(CountLines(label.caption), inLowerRow(position))) {
            label.top = *top;
        }
        // Takes back the red a 50:50 joker may have left.
        label.font.color = kAnswerBlack;
    }
    for (int position : kPositions) {
        answerLabel(window, position).visible = !context.settings.answersOnRequest;
    }
    if (context.settings.answersOnRequest)
        window[QStringLiteral("Antwortenanzeiger")].visible = true;

    if (context.settings.shortDisplay) {
        // The countdown is loaded before its timer starts, so the first tick finds the full time.
        context.game.shortDisplayCountdown = context.settings.shortDisplayTime;
        window[QStringLiteral("KurzAnzeige")].enabled = true;
    }
}

void ResetAnswerDisplay(platform::Form& window) {
    for (int position : kPositions) {
        yellowBox(window, position).visible = false;
        greenBox(window, position).visible = false;
    }
    for (int position : kPositions) answerLabel(window, position).font.color = kAnswerBlack;
    window[QStringLiteral("Antwortenanzeiger")].visible = false;
}

}  // namespace game
