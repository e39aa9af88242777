#pragma once

#include <cstdint>
#include <optional>

namespace designer {

// What the designer keeps besides its fields: the entry the fields show, the prize range the
// two lists stand for, and where the next search begins.
struct DesignerState {
    std::int32_t currentNumber = 1;
    // Entries of the ladder table, 0 to 15.
    int minIndex = 0;
    // None only after Min was set to the top amount, which the Max list does not offer; it
    // writes Max 0.
    std::optional<int> maxIndex = 0;
    // From opening the search field until its first search, which then begins at question 1.
    bool searchFromStart = false;
};

}  // namespace designer
