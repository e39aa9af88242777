#pragma once

#include <QString>
#include <vector>

#include "designer/printed_sheet.h"

namespace ui::qt {

// A printed sheet as the rich-text blocks its pages are made of: the heading, one block per
// question and the key in parts, each of which stays whole on one page.
std::vector<QString> sheetBlocks(const designer::PrintedSheet& sheet);

}  // namespace ui::qt
