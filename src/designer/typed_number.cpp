#include "designer/typed_number.h"

#include "questions/question_table.h"

namespace designer {

TypedTarget resolveTypedNumber(std::int32_t typed, std::int32_t count) {
    std::int32_t target = typed < 1 ? 1 : typed;
    const bool justPastEnd = count < QuestionTable::kSize && target == count + 1;
    if (target > count && !justPastEnd) target = count;
    // An empty file has no last question; its first entry is the one right after its end.
    if (target < 1) target = 1;
    return {target, target > count};
}

}  // namespace designer
