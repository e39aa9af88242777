#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "game/game_context.h"
#include "platform/random_source.h"
#include "questions/question.h"

namespace game {

// Copies the unused store entries whose Min..Max holds the key amount into the candidate
// list, in store order from position 1, each with its store position as Nr; counts every
// unused entry into remainingCount. Returns the number of candidates.
int collectCandidates(QuestionData& questions, std::int32_t keyAmount);

// The shuffled answers of a drawn question: the texts for the positions 1 to 4 (marker cut off,
// at most 200 characters, not yet trimmed) and the position of the right one.
struct PlacedAnswers {
    std::array<QString, 4> texts;
    int rightPosition = 0;  // 0: no answer was marked right
};
// Places the candidate's answers on the positions in random order, marking each placed answer
// of the candidate ("0" becomes "2", "1" becomes "3") so it is not drawn twice.
PlacedAnswers placeAnswers(platform::RandomSource& random, Answers& candidateAnswers);

// Draws the question for the current level, puts it into the window and refreshes the
// caption; with no question left it reports that instead.
void DrawQuestion(GameContext& context);

// No question fits any more: a message, and the game buttons go.
void ReportNoQuestions(GameContext& context);

}  // namespace game
