/*
 * Finds the field of an answer and keeps the right or wrong marking in the field colours alone.
 */
#include "designer/answer_marking.h"

#include <stdexcept>

#include "questions/question.h"

namespace designer {

QString answerFieldName(int answer) {
    static const char* const kFields[Answers::kCount] = {"E_Antwort_A", "E_Antwort_B",
                                                         "E_Antwort_C", "E_Antwort_D"};
    // The table counts from 0, so only 1 to 4 may reach the index below.
    if (answer < 1 || answer > Answers::kCount) {
        throw std::out_of_range("answer number outside 1..4");
    }
    return QLatin1String(kFields[answer - 1]);
}

void ResetAnswerColours(platform::Form& window) {
    for (int k = 1; k <= Answers::kCount; ++k) {
        window[answerFieldName(k)].color = kWrongAnswerColour;
    }
}

void markRightAnswer(platform::Form& window, int answer) {
    // The reset comes first, so a number out of range throws with all four fields already marked
    // wrong.
    ResetAnswerColours(window);
    window[answerFieldName(answer)].color = kRightAnswerColour;
}

bool isMarkedRight(const platform::Control& field) {
    return field.color == kRightAnswerColour;
}

}  // namespace designer
