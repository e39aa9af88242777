/*
 * Fills the question data at start-up, blanks its store for a load and counts the questions still
 * open.
 */
#include "questions/question_data.h"

#include <algorithm>

QuestionData::QuestionData()
    : questionStore(startQuestion()),
      workQuestion(::blankQuestion()),
      blankQuestion(::blankQuestion()) {
    cutBuffer.fill(blankQuestion);
}

void QuestionData::resetStoreToBlank() {
    questionStore.fill(blankQuestion);
}

std::int32_t countRemainingQuestions(const QuestionData& data) {
    // A negative count gives 0, and one above the table's size stops at its last position.
    const int last = std::clamp(data.questionCount, 0, QuestionTable::kSize);
    std::int32_t remaining = 0;
    for (int position = 1; position <= last; ++position) {
        // The numbers alone: counting decodes no text.
        const QuestionStatus question = data.questionStore.statusAt(position);
        // A Min of 500000 counts, 1000000 does not.
        if (!question.Used && question.Min < kDisabledMin) ++remaining;
    }
    return remaining;
}
