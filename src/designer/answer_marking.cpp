/*
 * Keeps the marking of the right answer in the colours of the answer fields.
 */
#include "designer/answer_marking.h"

#include "questions/question.h"

namespace designer {

void ResetAnswerColours(const forms::Form2Controls& window) {
    for (int k = 1; k <= Answers::kCount; ++k) {
        window.answerField(k).color = kWrongAnswerColour;
    }
}

void markRightAnswer(const forms::Form2Controls& window, int answer) {
    // Clears all fields first, so an answer marked earlier does not stay green beside the new one.
    ResetAnswerColours(window);
    window.answerField(answer).color = kRightAnswerColour;
}

bool isMarkedRight(const platform::Control& field) {
    return field.color == kRightAnswerColour;
}

}  // namespace designer
