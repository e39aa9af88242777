/*
 * Fills the pages in one pass, so page numbers never fall; pageCount relies on that when it reads
 * just the last one.
 */
#include "designer/sheet_pages.h"

namespace designer {

std::vector<int> distributeOnPages(const std::vector<double>& blockHeights, double pageHeight,
                                   double gap) {
    std::vector<int> pages;
    pages.reserve(blockHeights.size());
    int page = 0;
    double used = 0;
    for (const double height : blockHeights) {
        // The gap counts between blocks, not above the first. With page height 100 and gap 5,
        // heights 40, 50, 30 give 40, 95, then 130, so pages 0, 0, 1.
        const double needed = used > 0 ? used + gap + height : height;
        if (used > 0 && needed > pageHeight) {
            ++page;
            used = height;
        } else {
            used = needed;
        }
        pages.push_back(page);
    }
    return pages;
}

int pageCount(const std::vector<int>& pages) {
    return pages.empty() ? 1 : pages.back() + 1;
}

}  // namespace designer
