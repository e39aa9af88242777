/*
 * Carries a choice in either prize list into the designer's state, where StoreEditFields later
 * picks it up.
 */
#include "designer/prize_range.h"

#include "designer/prize_lists.h"

namespace designer {

void takeChosenMin(const forms::Form2Controls& window, DesignerState& state) {
    const int chosen = window.ComboBoxMin.itemIndex;
    // Without a valid selection the earlier range stays.
    if (chosen < 0 || chosen >= kMinListEntries) return;
    state.minIndex = chosen;
    // Both lists start at the same ladder amount, so an index means the same in each: 14 sets Max
    // to 14, while 15 has no Max entry and clears it.
    if (chosen < kMaxListEntries) {
        state.maxIndex = chosen;
    } else {
        state.maxIndex.reset();
    }
    selectListEntry(window.ComboBoxMax, state.maxIndex);
}

void takeChosenMax(const forms::Form2Controls& window, DesignerState& state) {
    const int chosen = window.ComboBoxMax.itemIndex;
    if (chosen < 0 || chosen >= kMaxListEntries) return;
    state.maxIndex = chosen;
}

}  // namespace designer
