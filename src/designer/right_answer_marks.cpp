#include "designer/right_answer_marks.h"

#include "designer/answer_marking.h"
#include "questions/question.h"

namespace designer {

QString rightAnswerMarkName(int answer) {
    return QStringLiteral("RightMark_") + answerFieldName(answer).back();
}

void showRightAnswerMarks(platform::Form& window) {
    for (int k = 1; k <= Answers::kCount; ++k) {
        const platform::Control& field = window[answerFieldName(k)];
        platform::Control& mark = window[rightAnswerMarkName(k)];
        const bool shown = field.visible && isMarkedRight(field);
        if (mark.visible != shown) mark.visible = shown;
    }
}

}  // namespace designer
