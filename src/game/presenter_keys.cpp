/*
 * Turns a key press in the game window into the click, window change or menu command that a table
 * assigns to it. The key is looked up first; its effect then decides what happens. Clicks run
 * through a list of candidate controls and stop at the first one reachable, so one key can serve
 * buttons that take turns on the screen.
 */
#include "game/presenter_keys.h"

#include "platform/user_actions.h"

namespace game {

namespace {

using Effect = PresenterEffect;

constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kPageDown = 34;
constexpr int kF11 = 122;
constexpr int kFullStop = 190;

using Candidates = std::vector<platform::Control*>;

// The order matters: while the reveal button can be clicked it comes first, and Button_Richtig
// gets the key only when it cannot.
Candidates confirmButtons(const forms::Form1Controls& window) {
    return {&window.Antwortenanzeiger, &window.Button_Richtig};
}

// The result points into the caller's vector and is valid only as long as that vector lives; null
// means the key has no entry.
const PresenterKey* find(const std::vector<PresenterKey>& keys, int virtualKey) {
    for (const PresenterKey& key : keys) {
        if (key.virtualKey == virtualKey) return &key;
    }
    return nullptr;
}

void clickFirstReachable(const forms::Form1Controls& window, const Candidates& candidates) {
    for (platform::Control* control : candidates) {
        if (platform::canBeClicked(window.form, *control)) {
            // Return right after the click: its handler may make the next candidate reachable, and
            // one key press must not click both.
            platform::clickControl(*control);
            return;
        }
    }
}

// A hidden menu (the best list's, without the B switch) offers none of its items.
void runMenuCommand(const platform::Form& window, platform::Control& item) {
    // Calling an empty std::function would throw, so an item without a handler is passed over like
    // a hidden or disabled one.
    if (!item.visible || !item.enabled || !item.onClick) return;
    const platform::Control* menu = window.find(item.parent);
    if (menu && !menu->visible) return;
    item.onClick();
}

}  // namespace

std::vector<PresenterKey> presenterKeys(const forms::Form1Controls& w) {
    // The screen letters B and C stand on the fields of components C and B.
    return {
        {'A', Effect::Click, {&w.Click_A}},          {'B', Effect::Click, {&w.Click_C}},
        {'C', Effect::Click, {&w.Click_B}},          {'D', Effect::Click, {&w.Click_D}},
        {kReturn, Effect::Click, confirmButtons(w)}, {'F', Effect::Click, {&w.Button_Frage}},
        {'G', Effect::Click, {&w.Button_aufhoeren}}, {'1', Effect::Click, {&w.Click_Jo_50}},
        {'2', Effect::Click, {&w.Click_Jo_Tel}},     {'3', Effect::Click, {&w.Click_Jo_Pub}},
        {'N', Effect::Click, {&w.Button_nochmal}},   {kPageDown, Effect::NextStep, {}},
        {kFullStop, Effect::BlankScreen, {}},        {kF11, Effect::ToggleFullScreen, {}},
        {kEscape, Effect::LeaveFullScreen, {}},      {'R', Effect::MenuCommand, {&w.rankingItem}},
    };
}

bool presenterKeyDown(const forms::Form1Controls& window, const GameState& game, int virtualKey) {
    // Kept in a named local because key points into it until the end of the function.
    const std::vector<PresenterKey> keys = presenterKeys(window);
    const PresenterKey* key = find(keys, virtualKey);
    if (!key) return false;
    switch (key->effect) {
        case Effect::Click:
            clickFirstReachable(window, key->controls);
            break;
        case Effect::NextStep:
            clickFirstReachable(window, game.questionOpen ? confirmButtons(window)
                                                          : Candidates{&window.Button_Frage});
            break;
        case Effect::BlankScreen:
            window.form.blanked = true;
            break;
        case Effect::ToggleFullScreen:
            window.form.fullScreen = !window.form.fullScreen;
            break;
        case Effect::LeaveFullScreen:
            window.form.fullScreen = false;
            break;
        case Effect::MenuCommand:
            // front() needs a non-empty list, so a MenuCommand entry must name its item in the
            // table.
            runMenuCommand(window.form, *key->controls.front());
            break;
    }
    return true;
}

}  // namespace game
