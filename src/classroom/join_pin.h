#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace classroom {

// The four-digit PIN of a class: new at every start, or the one KWISLARO_KLASSE_PIN fixes
// (four digits; anything else is not used). randomBelow(n) gives 0..n-1.
QString newJoinPin(const std::function<std::uint32_t(std::uint32_t)>& randomBelow);

// After the n-th wrong PIN on one socket its next try is answered only after this many
// milliseconds: the first typo costs half a second, a guessing script soon 16 s a try.
// Only the socket slows down, never an address: a whole class may share one.
std::int64_t wrongPinWait(int wrongTries);

}  // namespace classroom
