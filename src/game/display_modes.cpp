/*
 * Controls when answers are visible: a timer countdown hides them, a button reveals them one by
 * one. Both work on the same answer labels, whose visibility and colour are the only record of
 * what was revealed or removed.
 */
#include "game/display_modes.h"

#include "game/answer_fields.h"

namespace game {

namespace {

constexpr std::int32_t kShortDisplayStep = 100;

}  // namespace

void shortDisplayTick(GameContext& context) {
    GameState& game = context.game;
    // Hiding comes one tick after the countdown reaches 0: from 300, three ticks count down and
    // the fourth stops the timer and hides.
    if (game.shortDisplayCountdown > 0) {
        game.shortDisplayCountdown -= kShortDisplayStep;
        return;
    }
    context.window.KurzAnzeige.enabled = false;
    if (game.questionOpen) {
        for (int position : kPositions) {
            platform::Control& label = context.window.answerLabel(position);
            if (label.font.color != kRemovedAnswerRed) label.visible = false;
        }
    }
    game.shortDisplayCountdown = context.settings.shortDisplayTime;
}

void revealNextAnswer(const forms::Form1Controls& window) {
    // Tested from the last to the first, so one press moves on by exactly one answer.
    if (window.answerLabel(2).visible) {
        window.answerLabel(4).visible = true;
        window.Antwortenanzeiger.visible = false;
    }
    // With 1 and 3 on screen, a press skips the first test and shows 2 here; the lines below
    // change nothing.
    if (window.answerLabel(3).visible) window.answerLabel(2).visible = true;
    if (window.answerLabel(1).visible) window.answerLabel(3).visible = true;
    window.answerLabel(1).visible = true;
}

void unlockDesignerEntry(const forms::Form1Controls& window) {
    platform::Control& entry = window.Fragendateibearbeiten1;
    entry.enabled = true;
    entry.visible = true;
}

}  // namespace game
