/*
 * Connects the game window's buttons, answer areas, joker areas and timers to the game rules.
 * bindGameHandlers stores a callback in the controls; a click, press or tick then runs a short
 * TForm1 handler, and most of these build a context from program_ and the controls and pass it to
 * one function in the game namespace. The contexts are local to a call, so what lasts between
 * events lives in program_, the controls and the form. The again button does more than forward: it
 * picks one of four stages and brings in the designer, the start-up sequence and the best list.
 */
#include "game/again_step.h"
#include "game/display_modes.h"
#include "game/game_buttons.h"
#include "game/game_context.h"
#include "game/game_flow.h"
#include "game/game_start.h"
#include "game/jokers.h"
#include "game/player_change.h"
#include "game/pointer_animation.h"
#include "shell/loaded_file_again.h"
#include "shell/startup.h"
#include "ui/qzr.h"
#include "ui/qzredit.h"

using platform::Control;
using platform::MouseEvent;

namespace {

// The initialisers are matched by position, so their order has to follow the parameters or members
// of GameContext. The helper is local to this source; showAnswerMarks in the presentation part
// spells out the same list itself.
game::GameContext gameContext(Program& program, const forms::Form1Controls& window) {
    return {program.services, program.random, program.questions, program.game, program.settings,
            program.texts,    window};
}

}  // namespace

// The callbacks capture this and a member function pointer, so the form has to stay alive, at the
// same address, for as long as its controls can fire.
void TForm1::bindGameHandlers() {
    auto onClick = [this](Control& control, void (TForm1::*handler)()) {
        control.onClick = [this, handler] { (this->*handler)(); };
    };
    auto onMouseDown = [this](Control& control, void (TForm1::*handler)(const MouseEvent&)) {
        control.onMouseDown = [this, handler](const MouseEvent& event) { (this->*handler)(event); };
    };
    auto onTimer = [this](Control& control, void (TForm1::*handler)()) {
        control.onTimer = [this, handler] { (this->*handler)(); };
    };
    onClick(controls.Button_Frage, &TForm1::Button_FrageClick);
    onMouseDown(controls.Click_A, &TForm1::Click_AMouseDown);
    onMouseDown(controls.Click_B, &TForm1::Click_BMouseDown);
    onMouseDown(controls.Click_C, &TForm1::Click_CMouseDown);
    onMouseDown(controls.Click_D, &TForm1::Click_DMouseDown);
    onClick(controls.Button_Richtig, &TForm1::Button_RichtigClick);
    onClick(controls.Button_aufhoeren, &TForm1::Button_aufhoerenClick);
    onClick(controls.Button_nochmal, &TForm1::Button_nochmalClick);
    onClick(controls.Button_Ende, &TForm1::Button_EndeClick);
    onTimer(controls.Timer1, &TForm1::Timer1Timer);
    onTimer(controls.Timer2, &TForm1::Timer2Timer);
    onTimer(controls.KurzAnzeige, &TForm1::KurzAnzeigeTimer);
    onClick(controls.Antwortenanzeiger, &TForm1::AntwortenanzeigerClick);
    onMouseDown(controls.Shape1, &TForm1::Shape1MouseDown);
    onMouseDown(controls.Click_Jo_50, &TForm1::Click_Jo_50MouseDown);
    onMouseDown(controls.Click_Jo_Tel, &TForm1::Click_Jo_TelMouseDown);
    onMouseDown(controls.Click_Jo_Pub, &TForm1::Click_Jo_PubMouseDown);
}

// The best list is hidden and reloaded first, so it is out of the way by the time the question
// opens.
void TForm1::Button_FrageClick() {
    refreshBestList();
    auto context = gameContext(program_, controls);
    game::openQuestion(context);
}

// In the game the numbers follow the letters, A = 1 to D = 4. The designer's buttons differ: there
// B marks answer 3 and C marks answer 2.
void TForm1::Click_AMouseDown(const MouseEvent& /*event*/) {
    auto context = gameContext(program_, controls);
    game::markAnswer(context, 1);
}

void TForm1::Click_BMouseDown(const MouseEvent& /*event*/) {
    auto context = gameContext(program_, controls);
    game::markAnswer(context, 2);
}

void TForm1::Click_CMouseDown(const MouseEvent& /*event*/) {
    auto context = gameContext(program_, controls);
    game::markAnswer(context, 3);
}

void TForm1::Click_DMouseDown(const MouseEvent& /*event*/) {
    auto context = gameContext(program_, controls);
    game::markAnswer(context, 4);
}

void TForm1::Button_RichtigClick() {
    auto context = gameContext(program_, controls);
    game::evaluateAnswer(context);
}

void TForm1::Button_aufhoerenClick() {
    auto context = gameContext(program_, controls);
    game::takeWinnings(context);
}

// One button serves several stages, and againStep decides which one is due. Enter in the name
// field comes here too, through NamenEingabeKeyDown.
void TForm1::Button_nochmalClick() {
    auto context = gameContext(program_, controls);
    switch (game::againStep(context)) {
        case game::AgainStep::NextGame:
            game::NewGame(context);
            designer_.resetForNewGame();
            return;
        case game::AgainStep::StartUp:
            startUp(againTakesLoadedFile(form, program_.questions));
            return;
        case game::AgainStep::AskForName:
            game::showNamePrompt(context);
            return;
        case game::AgainStep::TakeName:
            // Without a confirmed name nothing is entered and no new player starts, so the same
            // button can be pressed again.
            if (!game::confirmedPlayerName(context)) return;
            // The winnings are read before startNewPlayer runs, so the entry gets the total of the
            // player who has just finished. A total of 0 makes no entry.
            if (program_.game.totalWinnings > 0) enterIntoBestList(program_.game.totalWinnings);
            game::startNewPlayer(context);
            designer_.resetForNewGame();
            return;
    }
}

// Asks with the wording from program_.texts, whereas Beende1Click uses a fixed sentence. Declining
// leaves the window open.
void TForm1::Button_EndeClick() {
    if (program_.services.confirm(program_.texts.quitQuestion)) form.close();
}

void TForm1::Timer1Timer() {
    auto context = gameContext(program_, controls);
    game::pointerUpTick(context);
}

void TForm1::Timer2Timer() {
    auto context = gameContext(program_, controls);
    game::pointerDownTick(context);
}

void TForm1::KurzAnzeigeTimer() {
    auto context = gameContext(program_, controls);
    game::shortDisplayTick(context);
}

void TForm1::AntwortenanzeigerClick() {
    game::revealNextAnswer(controls);
}

void TForm1::Shape1MouseDown(const MouseEvent& /*event*/) {
    game::unlockDesignerEntry(controls);
}

void TForm1::Click_Jo_50MouseDown(const MouseEvent& /*event*/) {
    auto context = gameContext(program_, controls);
    game::useFiftyFiftyJoker(context);
}

void TForm1::Click_Jo_TelMouseDown(const MouseEvent& /*event*/) {
    auto context = gameContext(program_, controls);
    game::useTelephoneJoker(context);
}

void TForm1::Click_Jo_PubMouseDown(const MouseEvent& /*event*/) {
    auto context = gameContext(program_, controls);
    game::useThirdJoker(context);
}

// Resets the game, then the designer, then the fonts. ResetFonts also uses up the one-time flag
// for the user's kept font, so an additional call has an effect beyond the reset itself.
void TForm1::ResetForStart() {
    auto context = gameContext(program_, controls);
    game::ResetForStart(context);
    designer_.resetForNewGame();
    ResetFonts();
}

// The message comes first and the game buttons are hidden once showMessage returns. The designer
// uses the same questionErrorMessage for its hint, so both windows word a fault alike.
void TForm1::ReportQuestionError(std::int32_t number) {
    program_.services.showMessage(questionErrorMessage(program_.texts, number));
    HideGameButtons();
}

void TForm1::HideGameButtons() {
    game::HideGameButtons(controls);
}
