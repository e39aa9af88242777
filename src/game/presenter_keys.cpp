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

const QStringList kConfirm = {QStringLiteral("Antwortenanzeiger"),
                              QStringLiteral("Button_Richtig")};

const PresenterKey* find(int virtualKey) {
    for (const PresenterKey& key : presenterKeys()) {
        if (key.virtualKey == virtualKey) return &key;
    }
    return nullptr;
}

void clickFirstReachable(platform::Form& window, const QStringList& candidates) {
    for (const QString& name : candidates) {
        platform::Control* control = window.find(name);
        if (control && platform::canBeClicked(window, *control)) {
            platform::clickControl(*control);
            return;
        }
    }
}

// A hidden menu (the best list's, without the B switch) offers none of its items.
void runMenuCommand(platform::Form& window, const QString& name) {
    platform::Control* item = window.find(name);
    if (!item || !item->visible || !item->enabled || !item->onClick) return;
    const platform::Control* menu = window.find(item->parent);
    if (menu && !menu->visible) return;
    item->onClick();
}

}  // namespace

const std::vector<PresenterKey>& presenterKeys() {
    // The screen letters B and C stand on the fields of components C and B.
    static const std::vector<PresenterKey> keys = {
        {'A', Effect::Click, {QStringLiteral("Click_A")}},
        {'B', Effect::Click, {QStringLiteral("Click_C")}},
        {'C', Effect::Click, {QStringLiteral("Click_B")}},
        {'D', Effect::Click, {QStringLiteral("Click_D")}},
        {kReturn, Effect::Click, kConfirm},
        {'F', Effect::Click, {QStringLiteral("Button_Frage")}},
        {'G', Effect::Click, {QStringLiteral("Button_aufhoeren")}},
        {'1', Effect::Click, {QStringLiteral("Click_Jo_50")}},
        {'2', Effect::Click, {QStringLiteral("Click_Jo_Tel")}},
        {'3', Effect::Click, {QStringLiteral("Click_Jo_Pub")}},
        {'N', Effect::Click, {QStringLiteral("Button_nochmal")}},
        {kPageDown, Effect::NextStep, {}},
        {kFullStop, Effect::BlankScreen, {}},
        {kF11, Effect::ToggleFullScreen, {}},
        {kEscape, Effect::LeaveFullScreen, {}},
        {'R', Effect::MenuCommand, {QStringLiteral("rankingItem")}},
    };
    return keys;
}

bool presenterKeyDown(platform::Form& window, const GameState& game, int virtualKey) {
    const PresenterKey* key = find(virtualKey);
    if (!key) return false;
    switch (key->effect) {
        case Effect::Click:
            clickFirstReachable(window, key->controls);
            break;
        case Effect::NextStep:
            clickFirstReachable(
                window, game.questionOpen ? kConfirm : QStringList{QStringLiteral("Button_Frage")});
            break;
        case Effect::BlankScreen:
            window.blanked = true;
            break;
        case Effect::ToggleFullScreen:
            window.fullScreen = !window.fullScreen;
            break;
        case Effect::LeaveFullScreen:
            window.fullScreen = false;
            break;
        case Effect::MenuCommand:
            runMenuCommand(window, key->controls.front());
            break;
    }
    return true;
}

}  // namespace game
