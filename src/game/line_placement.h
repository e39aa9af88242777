#pragma once

#include <QStringView>
#include <optional>

namespace game {

// The lines of a text as the placement counts them, 0 to 3: 0 when empty, one more for a
// CR LF, and one more for a CR LF after the first line feed. More lines count as 3.
int CountLines(QStringView text);

// Where a text of that many lines sits so that it looks centred in its box; nothing for an
// empty text, which keeps its place.
std::optional<int> questionTopForLines(int lines);
// Answers of the upper row (Antwort_A, Antwort_C) and of the lower row (Antwort_B, Antwort_D).
std::optional<int> answerTopForLines(int lines, bool lowerRow);

}  // namespace game
