/*
 * Moves the designer from one question to another, by single or larger steps. A target function
 * works out the new number without changing anything; a finish function then writes the fields
 * back, shows the target and hides the search field. The one-step control also has prepareOneStep,
 * which settles the number in FragenPointer first, so that the step starts from the question it
 * names.
 */
#include "designer/moves.h"

#include <algorithm>

#include "designer/edit_fields.h"
#include "designer/typed_number.h"
#include "platform/integer_conversion.h"

namespace designer {

namespace {

// A move to another question closes the search.
void hideSearchField(DesignerContext& context) {
    context.window.SuchBegriffE.visible = false;
}

}  // namespace

void growFile(QuestionData& questions, std::int32_t n) {
    questions.questionCount = n;
    questions.questionStore.at(n) = questions.blankQuestion;
}

void prepareOneStep(DesignerContext& context) {
    StoreEditFields(context, context.state.currentNumber);
    const std::int32_t typed = platform::toInteger(context.window.FragenPointer.text);
    const TypedTarget target = resolveTypedNumber(typed, context.questions.questionCount);
    if (target.grows) growFile(context.questions, target.number);
    ShowQuestion(context, target.number);
}

std::optional<std::int32_t> oneStepTarget(std::int32_t from, bool up) {
    // Clamped to the store and not to the file, so a step up may land one past the file's end,
    // where finishOneStep grows it. From 1 downwards, 0 is clamped back to 1, which equals from
    // and gives nothing.
    const std::int32_t to = std::clamp(from + (up ? 1 : -1), 1, QuestionTable::kSize);
    if (to == from) return std::nullopt;
    return to;
}

void finishOneStep(DesignerContext& context, std::int32_t m) {
    StoreEditFields(context, context.state.currentNumber);
    // The first half leaves the question shown within the file, so m is at most one past it.
    if (m > context.questions.questionCount) {
        m = context.questions.questionCount + 1;
        growFile(context.questions, m);
    }
    ShowQuestion(context, m);
    hideSearchField(context);
}

std::optional<std::int32_t> fastStepTarget(std::int32_t from, int step, bool up,
                                           std::int32_t count) {
    // Widened to 64 bits, so that a from near the 32-bit limit cannot overflow before it is
    // clamped.
    const std::int64_t moved = std::int64_t(from) + (up ? step : -step);
    // With 100 questions, ten up from 95 gives 105 and stops at 100. For an empty file max lifts
    // the upper bound to 1, because clamp needs a lower bound that is not above the upper one.
    const std::int32_t to = std::int32_t(std::clamp<std::int64_t>(moved, 1, std::max(count, 1)));
    if (to == from) return std::nullopt;
    return to;
}

void finishFastStep(DesignerContext& context, std::int32_t m) {
    StoreEditFields(context, context.state.currentNumber);
    ShowQuestion(context, m);
    hideSearchField(context);
}

}  // namespace designer
