/*
 * Takes the user's choice in the prize lists into the designer's state, leaving the questions
 * themselves alone.
 */
#include "designer/prize_range.h"

#include "designer/prize_lists.h"

namespace designer {

void takeChosenMin(platform::Form& window, DesignerState& state) {
    const int chosen = window[QStringLiteral("ComboBoxMin")].itemIndex;
    // An index of -1 means nothing is selected, and the state then keeps its earlier values.
    if (chosen < 0 || chosen >= kMinListEntries) return;
    state.minIndex = chosen;
    if (chosen < kMaxListEntries) {
        state.maxIndex = chosen;
    } else {
        // Min index 15 has no counterpart in the Max list, so Max is left without a value.
        state.maxIndex.reset();
    }
    selectListEntry(window[QStringLiteral("ComboBoxMax")], state.maxIndex);
}

void takeChosenMax(platform::Form& window, DesignerState& state) {
    const int chosen = window[QStringLiteral("ComboBoxMax")].itemIndex;
    if (chosen < 0 || chosen >= kMaxListEntries) return;
    state.maxIndex = chosen;
}

}  // namespace designer
