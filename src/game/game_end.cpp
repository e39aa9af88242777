/*
 * Closes a game: the board gets the new total, the winnings are booked, the play buttons give way
 * to the again button and the answers are shown. EndGame calls AddToTotal, and each call also uses
 * up one game, so it must run once per game.
 */
#include "game/game_end.h"

#include "game/answer_fields.h"
#include "game/game_buttons.h"
#include "game/player_captions.h"
#include "program/amount_format.h"

namespace game {

namespace {

const QString kBoardPrefix = QStringLiteral("Gewinn:  ");
const QString kCurrency = QStringLiteral(" €");
constexpr int kBoardPoints = 30;
// A short display still running when the game ends must not hide the answers.
constexpr std::int32_t kCountdownAfterGame = 300000;
// Totals of eight digits need wider boxes.
constexpr std::int32_t kWideTotal = 10000000;

}  // namespace

void EndGame(GameContext& context) {
    const forms::Form1Controls& window = context.window;
    GameState& game = context.game;
    platform::Control& board = window.Gewinntafel;
    board.font.color = 0x000000;
    board.font.setPointSize(kBoardPoints);
    board.visible = true;
    // The sum has to be formed before AddToTotal runs. With 500 won and 1000 from earlier games it
    // gives 1500; afterwards the winnings would count twice and give 2000.
    board.caption = kBoardPrefix + FormatAmount(game.winnings + game.totalWinnings) + kCurrency;
    window.SicherZeiger.visible = false;
    if (game.winnings + game.totalWinnings > 0) AddToTotal(context);

    HideGameButtons(window);
    platform::Control& again = window.Button_nochmal;
    again.visible = true;
    // Counted down before the caption is chosen, so the last game goes from 1 to 0 and leads to
    // the name caption if the best list is on.
    --game.gamesLeft;

    for (int position : kPositions) window.answerLabel(position).visible = true;
    // The right position is 0 until a question has been drawn, so a game ended before that has no
    // box to show.
    if (isPosition(game.rightPosition)) window.greenBox(game.rightPosition).visible = true;
    game.shortDisplayCountdown = kCountdownAfterGame;

    if (game.gamesLeft > 0) {
        again.caption = againCaption(context.settings, context.texts);
    } else if (context.settings.bestListEnabled) {
        again.caption = enterNameCaption(context.settings, context.texts);
    }
}

void AddToTotal(GameContext& context) {
    GameState& game = context.game;
    game.totalWinnings += game.winnings;
    platform::Control& total = context.window.GGAnzeiger;
    if (game.totalWinnings >= kWideTotal) {
        context.window.Gewinnzeiger.width = 230;
        total.width = 220;
    }
    total.caption = context.texts.totalPrefix + FormatAmount(game.totalWinnings) + kCurrency;
    total.visible = true;
}

}  // namespace game
