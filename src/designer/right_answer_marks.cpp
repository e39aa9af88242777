/*
 * Works out each check mark afresh from its answer field, keeping no state between calls.
 */
#include "designer/right_answer_marks.h"

#include "designer/answer_marking.h"
#include "questions/question.h"

namespace designer {

void showRightAnswerMarks(const forms::Form2Controls& window) {
    for (int k = 1; k <= Answers::kCount; ++k) {
        const platform::Control& field = window.answerField(k);
        platform::Control& mark = window.rightMark(k);
        const bool shown = field.visible && isMarkedRight(field);
        // Assigned only on a change, so marks that already fit are left untouched on each run.
        if (mark.visible != shown) mark.visible = shown;
    }
}

}  // namespace designer
