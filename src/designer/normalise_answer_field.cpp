/*
 * Rewrites an answer field from its first displayed lines, trimmed and without the empty ones.
 */
#include "designer/normalise_answer_field.h"

#include "designer/field_lines.h"
#include "questions/question_text.h"

namespace designer {

namespace {
constexpr int kAnswerLines = 3;
}  // namespace

void NormaliseAnswerField(platform::Control& field, platform::Services& services) {
    const QStringList shown = services.displayedLines(field);
    QStringList kept;
    // Empty lines count towards the three: "a", "", "b", "c" leaves "a" and "b".
    for (int k = 0; k < kAnswerLines; ++k) {
        const QStringView line = trimmedText(lineOrEmpty(shown, k));
        if (!line.isEmpty()) kept << line.toString();
    }
    field.text = fieldTextOf(kept);
}

}  // namespace designer
