#include "designer/insert_question.h"

#include <algorithm>

#include "designer/cut_buffer.h"
#include "designer/edit_fields.h"
#include "designer/filled_entries.h"
#include "platform/integer_conversion.h"

namespace designer {

void insertQuestion(DesignerContext& context, bool repeat) {
    QuestionData& questions = context.questions;
    QuestionTable& store = questions.questionStore;
    StoreEditFields(context, context.state.currentNumber);
    const std::int32_t lastFilled = FindLastFilled(questions);
    // No room to move the last question back.
    if (lastFilled == QuestionTable::kSize) return;
    // The file reaches one entry past its last filled question, which receives the move.
    questions.questionCount = std::max(questions.questionCount, lastFilled + 1);
    const std::int32_t p =
        std::clamp(platform::toInteger(context.window.FragenPointer.text), 1, QuestionTable::kSize);
    context.state.currentNumber = p;
    for (std::int32_t k = lastFilled; k >= p; --k) store.at(k + 1) = store.at(k);
    store.at(p) = takeOutOfCutBuffer(questions);
    store.at(p).Nr = p;
    // Put back at once, the question is there for the next insertion as well.
    if (repeat) ++questions.cutPosition;
    LoadEditFields(context, p);
}

}  // namespace designer
