#pragma once

#include <QStringView>
#include <optional>

#include "questions/display_limits.h"

namespace game {

// The line count lives with the question data, where the checker needs it as well.
using ::CountLines;

// Where a text of that many lines sits so that it looks centred in its box; nothing for an
// empty text, which keeps its place.
std::optional<int> questionTopForLines(int lines);
// Answers of the upper row (Antwort_A, Antwort_C) and of the lower row (Antwort_B, Antwort_D).
std::optional<int> answerTopForLines(int lines, bool lowerRow);

}  // namespace game
