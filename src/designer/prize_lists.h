#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/control.h"

namespace designer {

// The Min list offers every ladder amount, the Max list all but the top one.
inline constexpr int kMinListEntries = 16;
inline constexpr int kMaxListEntries = 15;

// An amount as the lists show it: grouped with ".", right-aligned to seven characters, then
// " €", so that the amounts line up in the fixed-pitch font ("  8.000 €"); the top amount is
// wider and stands as it is.
QString prizeListText(std::int32_t amount);
// The texts of the first count ladder amounts.
QStringList prizeListTexts(int count);

// The ladder entry that holds amount; 0 for an amount the ladder does not have.
int ladderIndexOf(std::int32_t amount);

// Selects entry index of a list, or shows no selection.
void selectListEntry(platform::Control& list, std::optional<int> index);

}  // namespace designer
