/*
 * Puts window and game state back to the start at two depths. ResetForStart sets the window size,
 * question count, total and games left, then ends in NewGame, which clears only what belongs to a
 * single game. A caller that uses NewGame by itself therefore keeps the player's total and games
 * left, or sets them itself.
 */
#include "game/game_start.h"

#include "forms/design_constants.h"
#include "forms/help_memo.h"
#include "game/answer_fields.h"
#include "game/layout_restore.h"
#include "game/prize_ladder.h"

namespace game {

namespace {

using platform::Form;

void hide(Form& window, const char* name) {
    window[QLatin1String(name)].visible = false;
}
void show(Form& window, const char* name) {
    window[QLatin1String(name)].visible = true;
}

void clearQuestionAndAnswers(Form& window) {
    for (int position : kPositions) {
        yellowBox(window, position).visible = false;
        greenBox(window, position).visible = false;
    }
    for (int position : kPositions) answerLabel(window, position).caption.clear();
    for (const char* name : {"Anz_FZ1", "Anz_FZ2", "Anz_FZ3"}) {
        window[QLatin1String(name)].caption.clear();
    }
}

// fillLadder must run first, because both pointers take their rows from ladderTop. They are hidden
// but already placed: the level pointer on row 0, the other on the first secured row.
void resetLadder(GameContext& context) {
    GameState& game = context.game;
    fillLadder(game);
    game.level = 0;
    platform::Control& pointer = context.window[QStringLiteral("Gewinnzeiger")];
    pointer.top = game.ladderTop[0];
    pointer.visible = false;
    hide(context.window, "Gewinnerliste");
    platform::Control& secured = context.window[QStringLiteral("SicherZeiger")];
    secured.visible = false;
    secured.top = game.ladderTop[kFirstSecuredLevel];
    game.winnings = 0;
}

}  // namespace

void NewGame(GameContext& context) {
    Form& window = context.window;
    GameState& game = context.game;
    context.random.reseed(context.services.millisecondsSinceMidnight());
    // A pointer ride still under way would otherwise step the pointer off its reset row and run
    // its arrival inside the new game.
    for (const char* timer : {"Timer1", "Timer2", "KurzAnzeige"}) {
        window[QLatin1String(timer)].enabled = false;
    }
    clearQuestionAndAnswers(window);
    resetLadder(context);
    game.questionOpen = false;
    game.winningsTaken = false;
    for (const char* mark : {"Joker_50_weg", "Joker_tel_weg", "Joker_pub_weg"}) hide(window, mark);

    for (const char* name : {"Button_nochmal", "Gewinntafel", "AutorZeile", "Button_Richtig"}) {
        hide(window, name);
    }
    forms::placeHelpMemo(window[QStringLiteral("HilfeMemo1")]);
    show(window, "Button_Frage");
    show(window, "Button_aufhoeren");
    // The rows set in resetLadder survive this, since the restore leaves the top of both pointers
    // alone.
    restoreGameLayout(window);

    QuestionData& questions = context.questions;
    questions.blankQuestion = ::blankQuestion();
    // The last game's question must not linger as the current one.
    questions.workQuestion = questions.blankQuestion;
    hide(window, "Antwortenanzeiger");
}

void ResetForStart(GameContext& context) {
    Form& window = context.window;
    context.random.reseed(context.services.millisecondsSinceMidnight());
    // The design's client area is what the outer size of 803 by 600 pixels frames.
    window.clientWidth = kGameWindowWidth;
    window.clientHeight = kGameWindowHeight;
    platform::Control& background = window[QStringLiteral("Hintergrundbild")];
    background.width = kGameWindowWidth;
    background.height = kBackgroundHeight;
    background.visible = true;
    context.questions.questionCount = 0;
    context.game.totalWinnings = 0;
    hide(window, "GGAnzeiger");
    context.game.gamesLeft = context.settings.gamesPerPlayer;
    NewGame(context);
}

}  // namespace game
