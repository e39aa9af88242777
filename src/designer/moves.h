#pragma once

#include <cstdint>
#include <optional>

#include "designer/designer_context.h"

namespace designer {

// Entry n, the one right after the end of the file, joins it as the empty question.
void growFile(QuestionData& questions, std::int32_t n);

// The one-step control before it steps: the fields are written back and the number in
// FragenPointer (typed or not) becomes the question shown; the file grows when it names the
// entry right after its end. A number field without a whole number throws the conversion
// error once the fields are written back.
void prepareOneStep(DesignerContext& context);
// Where one arrow press leads from the question shown; nothing at either end of the store.
std::optional<std::int32_t> oneStepTarget(std::int32_t from, bool up);
// The one-step control after it stepped to m: m is shown, the file growing by it when m lies
// right after its end.
void finishOneStep(DesignerContext& context, std::int32_t m);

// Where a press of a fast control leads from the question shown: step questions on or back,
// stopping at 1 and at the end of the file; nothing when that is where it already is.
std::optional<std::int32_t> fastStepTarget(std::int32_t from, int step, bool up,
                                           std::int32_t count);
// The ten-step and hundred-step controls after they moved to m; the file never grows here.
void finishFastStep(DesignerContext& context, std::int32_t m);

}  // namespace designer
