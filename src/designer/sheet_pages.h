#pragma once

#include <vector>

namespace designer {

// Which page each block of a printed sheet goes on (0 for the first), given the blocks'
// heights in order and the height a page offers. A block never splits: one that does not
// fit below the last goes to the next page; one taller than a page stands alone on its own.
std::vector<int> distributeOnPages(const std::vector<double>& blockHeights, double pageHeight,
                                   double gap);

// How many pages the distribution fills.
int pageCount(const std::vector<int>& pages);

}  // namespace designer
