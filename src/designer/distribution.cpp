/*
 * Counts, for each ladder amount, the questions whose prize range covers it, and writes the counts
 * as bars of stars into the window's list.
 */
#include "designer/distribution.h"

#include <algorithm>
#include <array>

#include "program/ladder_amounts.h"

namespace designer {

namespace {
constexpr int kShownRows = 15;  // the top amount is no question of a game
}  // namespace

QString distributionRow(std::int32_t amount, int count) {
    return QString::number(amount).rightJustified(6) + QStringLiteral(" €: ") +
           QString::number(count).rightJustified(3) + QLatin1Char(' ') +
           QString(std::max(count, 0), QLatin1Char('*'));
}

void UpdateDistribution(const QuestionData& questions, const forms::Form2Controls& window) {
    std::array<int, kLadderAmounts.size()> counts{};
    // The clamp keeps every position within 1 to kSize; a count of 0 or less skips the loop and
    // leaves all rows at 0.
    const int last = std::clamp(questions.questionCount, 0, QuestionTable::kSize);
    // The numbers alone: counting decodes no question's texts.
    for (int position = 1; position <= last; ++position) {
        const QuestionStatus question = questions.questionStore.statusAt(position);
        for (std::size_t i = 0; i < kLadderAmounts.size(); ++i) {
            // Both ends of the range count, and one question adds to every amount it covers, so
            // the rows can sum to more than the number of questions.
            if (question.Min <= kLadderAmounts[i] && kLadderAmounts[i] <= question.Max) {
                ++counts[i];
            }
        }
    }
    platform::Control& list = window.ComboBoxFVerteilung;
    while (list.items.size() < kShownRows) list.items << QString();
    for (int i = 0; i < kShownRows; ++i)
        list.items[i] = distributionRow(kLadderAmounts[i], counts[i]);
}

}  // namespace designer
