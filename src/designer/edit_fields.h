#pragma once

#include <cstdint>

#include "designer/designer_context.h"

namespace designer {

// Shows store entry n (1 to 10000) in the fields, with the count, the number field, the step
// ranges, the file name and the distribution. An amount of 2,000,000 in the entry becomes
// 1,000,000 in the store as it is shown.
void LoadEditFields(DesignerContext& context, std::int32_t n);

// Writes the fields into store entry n (1 to 10000), tidying the answer fields on the way;
// the entry's number becomes n.
void StoreEditFields(DesignerContext& context, std::int32_t n);

// Makes entry n the current question and shows it.
void ShowQuestion(DesignerContext& context, std::int32_t n);

}  // namespace designer
