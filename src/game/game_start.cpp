/*
 * Two resets, one built on the other: NewGame restores what belongs to a single game, while
 * ResetForStart first resets the window size, the question count and the player's total and games,
 * then calls NewGame. NewGame leaves total and games left alone, which is what carries them from
 * one game to the next.
 */
#include "game/game_start.h"

#include "forms/design_constants.h"
#include "forms/help_memo.h"
#include "game/answer_fields.h"
#include "game/layout_restore.h"
#include "game/prize_ladder.h"

namespace game {

namespace {

using platform::Control;

void hide(Control& control) {
    control.visible = false;
}
void show(Control& control) {
    control.visible = true;
}

void clearQuestionAndAnswers(const forms::Form1Controls& window) {
    for (int position : kPositions) {
        window.yellowBox(position).visible = false;
        window.greenBox(position).visible = false;
    }
    for (int position : kPositions) window.answerLabel(position).caption.clear();
    for (Control* line : {&window.Anz_FZ1, &window.Anz_FZ2, &window.Anz_FZ3}) {
        line->caption.clear();
    }
}

void resetLadder(GameContext& context) {
    GameState& game = context.game;
    // Must come first: the pointer and marker positions below are read from the table it fills,
    // which holds only zeros in a fresh state.
    fillLadder(game);
    game.level = 0;
    platform::Control& pointer = context.window.Gewinnzeiger;
    pointer.top = game.ladderTop[0];
    pointer.visible = false;
    hide(context.window.Gewinnerliste);
    platform::Control& secured = context.window.SicherZeiger;
    secured.visible = false;
    // Brings the marker back from the second secured row, where a game that got that far leaves
    // it.
    secured.top = game.ladderTop[kFirstSecuredLevel];
    game.winnings = 0;
}

}  // namespace

void NewGame(GameContext& context) {
    const forms::Form1Controls& window = context.window;
    GameState& game = context.game;
    context.random.reseed(context.services.millisecondsSinceMidnight());
    // A timer still running from the last game could move the pointer or hide answers in the new
    // one.
    for (Control* timer : {&window.Timer1, &window.Timer2, &window.KurzAnzeige}) {
        timer->enabled = false;
    }
    clearQuestionAndAnswers(window);
    resetLadder(context);
    // Taking the winnings can leave a question open; if the flag stayed set, openQuestion would
    // return at once and the new game could show no question.
    game.questionOpen = false;
    game.winningsTaken = false;
    // A hidden mark means the joker is unused, so hiding all three is what gives the jokers back.
    for (Control* mark : {&window.Joker_50_weg, &window.Joker_tel_weg, &window.Joker_pub_weg}) {
        hide(*mark);
    }

    for (Control* control : {&window.Button_nochmal, &window.Gewinntafel, &window.AutorZeile,
                             &window.Button_Richtig}) {
        hide(*control);
    }
    forms::placeHelpMemo(window.HilfeMemo1);
    show(window.Button_Frage);
    show(window.Button_aufhoeren);
    restoreGameLayout(window);

    QuestionData& questions = context.questions;
    questions.blankQuestion = ::blankQuestion();
    // The working question starts as a copy of the blank one, so nothing of the last game's
    // question remains in it.
    questions.workQuestion = questions.blankQuestion;
    hide(window.Antwortenanzeiger);
}

void ResetForStart(GameContext& context) {
    const forms::Form1Controls& window = context.window;
    context.random.reseed(context.services.millisecondsSinceMidnight());
    // The design's client area is what the outer size of 803 by 600 pixels frames.
    window.form.clientWidth = kGameWindowWidth;
    window.form.clientHeight = kGameWindowHeight;
    platform::Control& background = window.Hintergrundbild;
    background.width = kGameWindowWidth;
    background.height = kBackgroundHeight;
    background.visible = true;
    context.questions.questionCount = 0;
    context.game.totalWinnings = 0;
    hide(window.GGAnzeiger);
    // EndGame counts this down: with 3 games per player it goes to 2, 1 and 0, and at 0 againStep
    // offers no further game.
    context.game.gamesLeft = context.settings.gamesPerPlayer;
    NewGame(context);
}

}  // namespace game
