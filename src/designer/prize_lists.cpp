/*
 * Links the ladder's amounts with the two prize lists: their texts, the index of an amount, and
 * the selection of an entry.
 */
#include "designer/prize_lists.h"

#include "program/amount_format.h"
#include "program/ladder_amounts.h"

namespace designer {

namespace {
constexpr qsizetype kAmountColumn = 7;
}  // namespace

QString prizeListText(std::int32_t amount) {
    return FormatAmount(amount).rightJustified(kAmountColumn) + QStringLiteral(" €");
}

QStringList prizeListTexts(int count) {
    QStringList texts;
    // A count beyond the ladder simply ends with its last amount.
    for (int i = 0; i < count && i < int(kLadderAmounts.size()); ++i) {
        texts << prizeListText(kLadderAmounts[i]);
    }
    return texts;
}

int ladderIndexOf(std::int32_t amount) {
    // 0 stands both for the first amount and for one not found, so callers must catch special
    // amounts themselves.
    int found = 0;
    for (int i = 0; i < int(kLadderAmounts.size()); ++i) {
        if (kLadderAmounts[i] == amount) found = i;
    }
    return found;
}

void selectListEntry(platform::Control& list, std::optional<int> index) {
    // No index, a negative one and one past the end all clear the selection, as index 15 does in a
    // list of 15 entries.
    if (index && *index >= 0 && *index < list.items.size()) {
        list.itemIndex = *index;
        list.text = list.items.at(*index);
    } else {
        list.itemIndex = -1;
        list.text.clear();
    }
}

}  // namespace designer
