/*
 * Draws a random unused question whose amount range fits the current level and puts it into the
 * window with shuffled answers. Matching store entries are first copied into the candidate list,
 * then one is picked, marked used in the store, and has its answers spread over the four
 * positions. The first character of each stored answer is a marker that tells right from wrong
 * and, during the shuffle, placed from unplaced.
 */
#include "game/question_draw.h"

#include <algorithm>

#include "forms/design_constants.h"
#include "game/answer_fields.h"
#include "game/game_buttons.h"
#include "game/question_caption.h"
#include "questions/display_limits.h"
#include "questions/question_text.h"

namespace game {

namespace {

// The placed markers "2" and "3" fail this test, as does an empty answer.
bool isPlaceable(const QString& answer) {
    return answer.startsWith(u'0') || answer.startsWith(u'1');
}

void refreshWindowCaption(GameContext& context) {
    QString caption = kProgramTitle + QStringLiteral(", ") + context.questions.topic;
    if (context.settings.showRemainingCount) {
        caption += QStringLiteral(", ") + QString::number(context.questions.remainingCount) +
                   context.texts.remainingSuffix;
    }
    context.window.form.caption = caption;
}

// The work question's answers are overwritten in their shuffled order, so afterwards its Antwort
// matches the fields on the screen.
void showDrawnQuestion(GameContext& context, const PlacedAnswers& placed) {
    Frage& question = context.questions.workQuestion;
    context.window.Anz_FZ1.caption = questionCaption(question.FZ1, question.FZ2, question.FZ3);
    for (int position : kPositions) {
        question.Antwort[position] = trimmedText(placed.texts[position - 1]).toString();
    }
    for (int position : kPositions) {
        platform::Control& label = context.window.answerLabel(position);
        // The label's font outlives a question, so a strike-out left on it is cleared here.
        label.font.set(platform::FontStyle::StrikeOut, false);
        label.caption = question.Antwort[position];
    }
}

}  // namespace

int collectCandidates(QuestionData& questions, std::int32_t keyAmount) {
    int candidates = 0;
    questions.remainingCount = 0;
    const int last = std::clamp(questions.questionCount, 0, QuestionTable::kSize);
    // Only the candidates are reached: a record of a freshly loaded file is decoded then.
    for (int position = 1; position <= last; ++position) {
        const QuestionStatus entry = questions.questionStore.statusAt(position);
        if (entry.Used) continue;
        ++questions.remainingCount;
        // Both bounds count: an entry with Min 100 and Max 500 fits the amounts 100 and 500.
        if (entry.Min <= keyAmount && keyAmount <= entry.Max) {
            Frage& copy = questions.candidateList.at(++candidates);
            copy = questions.questionStore.at(position);
            // Set after the copy, which would overwrite it; DrawQuestion uses Nr to find the store
            // entry again.
            copy.Nr = position;
        }
    }
    return candidates;
}

PlacedAnswers placeAnswers(platform::RandomSource& random, Answers& candidateAnswers) {
    PlacedAnswers placed;
    for (int position : kPositions) {
        // An answer without a valid marker can never be placed; drawing on for it would not end.
        if (std::none_of(candidateAnswers.begin(), candidateAnswers.end(), isPlaceable)) break;
        int drawn = 0;
        do {
            // Draws again until an unplaced answer comes up; the check above ensures that there is
            // one.
            drawn = static_cast<int>(random.next(4)) + 1;
        } while (!isPlaceable(candidateAnswers[drawn]));
        QString& answer = candidateAnswers[drawn];
        const bool right = answer.startsWith(u'1');
        if (right) placed.rightPosition = position;
        // "1Rom" gives the text "Rom" and becomes "3Rom" in the candidate; the text is taken
        // without its marker.
        placed.texts[position - 1] = answer.mid(1, kShownAnswerLength);
        answer[0] = right ? u'3' : u'2';
    }
    return placed;
}

void DrawQuestion(GameContext& context) {
    QuestionData& questions = context.questions;
    GameState& game = context.game;
    const std::int32_t keyAmount = game.amounts[game.level];
    game.winnings = keyAmount;

    const int candidates = collectCandidates(questions, keyAmount);
    if (candidates == 0) {
        ReportNoQuestions(context);
    } else {
        const int drawn = static_cast<int>(context.random.next(candidates)) + 1;
        Frage& candidate = questions.candidateList.at(drawn);
        questions.workQuestion = candidate;
        // Marked in the store, not in the copies, since the next collectCandidates reads its
        // status there.
        questions.questionStore.at(candidate.Nr).Used = true;
        const PlacedAnswers placed = placeAnswers(context.random, candidate.Antwort);
        if (placed.rightPosition != 0) game.rightPosition = placed.rightPosition;
        showDrawnQuestion(context, placed);
    }
    // Runs in both cases; remainingCount was taken before the draw, so it still includes the
    // question just drawn.
    refreshWindowCaption(context);
}

void ReportNoQuestions(GameContext& context) {
    context.services.showMessage(context.texts.noQuestionsLine1 + QStringLiteral("\r\n") +
                                 context.texts.noQuestionsLine2);
    HideGameButtons(context.window);
}

}  // namespace game
