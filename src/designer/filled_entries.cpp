#include "designer/filled_entries.h"

#include <algorithm>

namespace designer {

namespace {

// Only the start of the joined lines is looked at, as far as a short string reaches.
constexpr qsizetype kTestedLength = 255;

bool isBlankCharacter(QChar character) {
    return character.unicode() <= 32;
}

}  // namespace

bool IsBlankQuestion(const Frage& question) {
    const QString joined = question.FZ1 + question.FZ2 + question.FZ3;
    const QStringView tested = QStringView(joined).left(kTestedLength);
    return std::all_of(tested.begin(), tested.end(), isBlankCharacter);
}

std::int32_t FindLastFilled(const QuestionData& questions) {
    for (std::int32_t position = QuestionTable::kSize; position >= 1; --position) {
        if (!IsBlankQuestion(questions.questionStore.at(position))) return position;
    }
    return 0;
}

}  // namespace designer
