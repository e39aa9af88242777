/*
 * Hands the game over to the next player through the name field. The prompt goes in as ordinary
 * text, so an unchanged prompt counts as no name on confirming and the field gets the focus back.
 * Once a name stands, the field is hidden and the total, games and used marks are reset.
 */
#include "game/player_change.h"

#include <algorithm>

#include "game/game_start.h"
#include "game/player_captions.h"
#include "platform/keyboard_focus.h"
#include "questions/question_text.h"

namespace game {

namespace {

constexpr int kNameLength = 15;

platform::Control& nameField(GameContext& context) {
    return context.window.NamenEingabe;
}

}  // namespace

void showNamePrompt(GameContext& context) {
    platform::Control& field = nameField(context);
    field.text = context.texts.namePrompt;
    field.visible = true;
    platform::giveFocus(field);
}

std::optional<QString> confirmedPlayerName(GameContext& context) {
    platform::Control& field = nameField(context);
    field.maxLength = kNameLength;
    const QString name = trimmedText(field.text).toString();
    if (name.isEmpty() || name == context.texts.namePrompt) {
        platform::giveFocus(field);
        return std::nullopt;
    }
    return name;
}

void startNewPlayer(GameContext& context) {
    nameField(context).visible = false;
    GameState& game = context.game;
    game.totalWinnings = 0;
    context.window.GGAnzeiger.caption = newPlayerCaption(context.settings, context.texts);
    NewGame(context);
    // Set after NewGame, so the full number stands whatever that call left in gamesLeft.
    game.gamesLeft = context.settings.gamesPerPlayer;
    if (context.settings.keepUsedQuestions) return;
    QuestionData& questions = context.questions;
    const int last = std::clamp(questions.questionCount, 0, QuestionTable::kSize);
    for (int position = 1; position <= last; ++position) {
        Frage& entry = questions.questionStore.at(position);
        // Entries at or above kDisabledMin keep their used mark, so the next draw still passes
        // over them.
        if (entry.Min < kDisabledMin) entry.Used = false;
    }
}

}  // namespace game
