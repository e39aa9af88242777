#include "designer/remove_question.h"

#include <algorithm>

#include "designer/cut_buffer.h"
#include "designer/edit_fields.h"
#include "designer/filled_entries.h"

namespace designer {

namespace {

// The file is one question shorter; it never counts fewer than none.
void shortenFile(QuestionData& questions) {
    questions.questionCount = std::max(questions.questionCount - 1, 0);
}

// The questions after c move forward by one and the file's last entry becomes blank. A shown
// entry past the file's end closes the gap over itself alone, so no question of the file is
// lost for it.
void closeGap(QuestionData& questions, std::int32_t c) {
    QuestionTable& store = questions.questionStore;
    const std::int32_t last = std::max(questions.questionCount, c);
    for (std::int32_t k = c; k < last; ++k) store.at(k) = store.at(k + 1);
    store.at(last) = questions.blankQuestion;
    store.at(last).Nr = last;
    shortenFile(questions);
}

void removeShownQuestion(DesignerContext& context, bool keep) {
    QuestionData& questions = context.questions;
    const std::int32_t c = context.state.currentNumber;
    StoreEditFields(context, c);
    const std::int32_t lastFilled = FindLastFilled(questions);
    if (c < lastFilled) {
        if (keep) takeIntoCutBuffer(questions, questions.questionStore.at(c));
        closeGap(questions, c);
        LoadEditFields(context, c);
    } else if (c > 1) {
        if (keep) takeIntoCutBuffer(questions, questions.questionStore.at(c));
        questions.questionStore.at(c) = questions.blankQuestion;
        shortenFile(questions);
        ShowQuestion(context, c - 1);
    }
}

}  // namespace

void cutQuestion(DesignerContext& context) {
    removeShownQuestion(context, true);
}

void deleteQuestion(DesignerContext& context) {
    removeShownQuestion(context, false);
}

}  // namespace designer
