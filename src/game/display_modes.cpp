/*
 * Controls when answers can be seen, by time or by button press, and unlocks the designer's menu
 * entry.
 */
#include "game/display_modes.h"

#include "game/answer_fields.h"

namespace game {

namespace {

constexpr std::int32_t kShortDisplayStep = 100;

}  // namespace

void shortDisplayTick(GameContext& context) {
    GameState& game = context.game;
    // The hiding takes one tick more than the countdown: from 300, three ticks reach 0 and the
    // fourth hides the answers. It then stops the timer and refills the countdown for the next
    // question.
    if (game.shortDisplayCountdown > 0) {
        game.shortDisplayCountdown -= kShortDisplayStep;
        return;
    }
    context.window[QStringLiteral("KurzAnzeige")].enabled = false;
    if (game.questionOpen) {
        for (int position : kPositions) {
            platform::Control& label = answerLabel(context.window, position);
            if (label.font.color != kRemovedAnswerRed) label.visible = false;
        }
    }
    game.shortDisplayCountdown = context.settings.shortDisplayTime;
}

void revealNextAnswer(platform::Form& window) {
    // Tested from the last to the first, so one press moves on by exactly one answer.
    if (answerLabel(window, 2).visible) {
        answerLabel(window, 4).visible = true;
        window[QStringLiteral("Antwortenanzeiger")].visible = false;
    }
    if (answerLabel(window, 3).visible) answerLabel(window, 2).visible = true;
    if (answerLabel(window, 1).visible) answerLabel(window, 3).visible = true;
    answerLabel(window, 1).visible = true;
}

void unlockDesignerEntry(platform::Form& window) {
    platform::Control& entry = window[QStringLiteral("Fragendateibearbeiten1")];
    entry.enabled = true;
    entry.visible = true;
}

}  // namespace game
