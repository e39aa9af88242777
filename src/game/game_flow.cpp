/*
 * Runs a question from opening to its result: openQuestion draws it, markAnswer records the
 * choice, and evaluateAnswer closes it and climbs or falls. Climb and fall set the winnings and
 * the pointer target at once and start a timer; the pointerArrived functions complete the step
 * after the ride, judging by those winnings. EndGame is reached from the top prize, a fall or
 * takeWinnings.
 */
#include "game/game_flow.h"

#include "game/answer_fields.h"
#include "game/game_buttons.h"
#include "game/game_end.h"
#include "game/player_captions.h"
#include "game/prize_ladder.h"
#include "game/question_display.h"
#include "game/question_draw.h"
#include "platform/message_values.h"

namespace game {

namespace {

// Levels whose arrival changes the board beyond the pointer.
constexpr int kNewPlayerNoticeGoneLevel = 2;                      // 200 €
constexpr int kSecuredMarkerShownLevel = kFirstSecuredLevel + 1;  // 2.000 €
constexpr int kAuthorLineGoneLevel = kSecondSecuredLevel + 1;     // 64.000 €
constexpr int kBoardPoints = 30;

void climb(GameContext& context) {
    GameState& game = context.game;
    const forms::Form1Controls& window = context.window;
    // Raised before the lookups, so the winnings and target are those of the new level. Both
    // tables have 16 entries, so a climb must start at 14 or lower.
    ++game.level;
    game.winnings = game.amounts[game.level];
    game.pointerTarget = game.ladderTop[game.level];
    window.Timer1.enabled = true;

    switch (game.level) {
        case kNewPlayerNoticeGoneLevel: {
            platform::Control& total = window.GGAnzeiger;
            // The total's label doubles as the new-player notice. Comparing the caption hides just
            // the notice and leaves a real total from earlier games on screen.
            if (total.caption == newPlayerCaption(context.settings, context.texts)) {
                total.visible = false;
            }
            break;
        }
        case kSecuredMarkerShownLevel: {
            platform::Control& secured = window.SicherZeiger;
            // The marker appears on reaching level 6 but stands on the row of level 5, the one now
            // secured.
            secured.top = game.ladderTop[kFirstSecuredLevel];
            secured.visible = true;
            window.AutorZeile.visible = true;
            break;
        }
        case kAuthorLineGoneLevel:
            window.AutorZeile.visible = false;
            break;
        case kTopLevel:
            HideGameButtons(window);
            break;
        default:
            break;
    }
}

void fall(GameContext& context) {
    GameState& game = context.game;
    const forms::Form1Controls& window = context.window;
    window.Button_Frage.visible = false;
    window.Button_aufhoeren.visible = false;
    window.Gewinntafel.font.setPointSize(kBoardPoints);
    // The level itself is left as reached; only the winnings and the pointer target drop to the
    // secured one. NewGame sets the level back to 0.
    const int secured = securedLevel(game.level);
    game.winnings = game.amounts[secured];
    game.pointerTarget = game.ladderTop[secured];
    window.Timer2.enabled = true;
}

}  // namespace

void openQuestion(GameContext& context) {
    // Without this a second press would replace the open question with another draw.
    if (context.game.questionOpen) return;
    context.game.questionOpen = true;
    ResetAnswerDisplay(context.window);
    DrawQuestion(context);
    ShowQuestion(context);
}

void markAnswer(GameContext& context, int position) {
    GameState& game = context.game;
    if (!game.questionOpen) return;
    context.window.yellowBox(position).visible = true;
    game.markedPosition = position;
    // After the winnings are taken the question stays open and can still be marked, but the
    // evaluation button must stay hidden, or the finished game could climb or fall and end a
    // second time.
    if (!game.winningsTaken) context.window.Button_Richtig.visible = true;
    // Clearing the other boxes keeps at most one answer yellow, so a later press moves the mark.
    for (int other : kPositions) {
        if (other != position) context.window.yellowBox(other).visible = false;
    }
}

void evaluateAnswer(GameContext& context) {
    GameState& game = context.game;
    const forms::Form1Controls& window = context.window;
    // Done even with no question open; brings back answers hidden by the short display or the
    // 50:50 joker.
    for (int position : kPositions) window.answerLabel(position).visible = true;
    if (game.questionOpen) {
        window.Gewinnzeiger.visible = true;
        // Closed before the result is applied, so another press cannot climb or fall again for the
        // same question.
        game.questionOpen = false;
        if (isPosition(game.rightPosition)) window.greenBox(game.rightPosition).visible = true;
        if (game.markedPosition == game.rightPosition) {
            climb(context);
        } else {
            fall(context);
        }
    }
    window.Button_Richtig.visible = false;
}

void pointerArrivedUp(GameContext& context) {
    GameState& game = context.game;
    // The marker moves up to the second secured row only when the pointer has arrived there, not
    // when the answer is evaluated.
    if (game.winnings == game.amounts[kSecondSecuredLevel]) {
        context.window.SicherZeiger.top = game.ladderTop[kSecondSecuredLevel];
    }
    // Below the top prize the game simply goes on, and the next question can be opened.
    if (game.winnings == kTopPrize) {
        // The game is fully closed before the celebration file is opened, so a failure to open it
        // costs no more than a message.
        EndGame(context);
        if (!context.settings.celebrationFile.isEmpty()) {
            const QString& file = context.settings.celebrationFile;
            if (!context.services.shellOpen(file)) {
                context.services.showMessage(
                    platform::openFailureText(file, context.services.shellOpenFailure()));
            }
        }
    }
}

void pointerArrivedDown(GameContext& context) {
    // Winnings of 0 mean that no secured level was reached, so the pointer has no row to stand on.
    if (context.game.winnings == 0) context.window.Gewinnzeiger.visible = false;
    EndGame(context);
}

void takeWinnings(GameContext& context) {
    EndGame(context);
    context.game.winningsTaken = true;
}

}  // namespace game
