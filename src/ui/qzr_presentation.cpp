/*
 * Connects the view menu, the presenter keys and the answer marks to functions that work on the
 * window's controls and the program's state.
 */
#include "game/answer_marks.h"
#include "game/presenter_keys.h"
#include "shell/view_menu.h"
#include "ui/qzr.h"

void TForm1::bindPresentationHandlers() {
    controls.fullScreenItem.onClick = [this] { toggleFullScreen(); };
    controls.clearMarksItem.onClick = [this] { toggleClearMarks(); };
    // The result of presenterKeyDown is handed back to the form's key preview; the shift state is
    // dropped.
    form.onKeyPreview = [this](int key, bool /*shift*/) { return presenterKeyDown(key); };
    // Runs after handled events, so marks follow a change without the single handlers having to
    // ask for it.
    form.onEventHandled = [this] { showAnswerMarks(); };
}

void TForm1::toggleFullScreen() {
    view_menu::toggleFullScreen(form);
}

void TForm1::toggleClearMarks() {
    view_menu::toggleClearMarks(controls, program_.settings);
}

bool TForm1::presenterKeyDown(int key) {
    return game::presenterKeyDown(controls, program_.game, key);
}

void TForm1::showAnswerMarks() {
    game::GameContext context{program_.services, program_.random,   program_.questions,
                              program_.game,     program_.settings, program_.texts,
                              controls};
    game::showAnswerMarks(context);
}
