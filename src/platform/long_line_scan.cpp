#include "platform/long_line_scan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Where the last CR of the bytes is, or -1. Eight bytes at a time from the end: a word
// without one is passed in one test, so a window of short lines costs a few words.
qsizetype lastCarriageReturn(const char* data, qsizetype size) {
    constexpr std::uint64_t kOnes = 0x0101010101010101U;
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    constexpr std::uint64_t kCarriageReturns = kOnes * '\r';
    qsizetype end = size;
    for (; end >= 8; end -= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + end - 8, sizeof word);
        const std::uint64_t differences = word ^ kCarriageReturns;
        // Not zero exactly when some byte of the word is a CR.
        if (((differences - kOnes) & ~differences & kHighBits) != 0) break;
    }
    for (qsizetype at = end - 1; at >= 0; --at) {
        if (data[at] == '\r') return at;
    }
    return -1;
}

}  // namespace

bool LongLineScan::add(QByteArrayView block) {
    if (found_ || block.isEmpty()) return found_;
    const char* data = block.data();
    const qsizetype size = block.size();
    qsizetype next = afterCarriageReturn_ && data[0] == '\n' ? 1 : 0;
    afterCarriageReturn_ = false;
    while (next < size) {
        // Only a CR among the bytes that would take the line past the limit keeps it within.
        const qsizetype reach = std::min(size - next, limit_ - lineLength_ + 1);
        const qsizetype lastEnd = lastCarriageReturn(data + next, reach);
        if (lastEnd < 0) {
            lineLength_ += reach;
            next += reach;
            if (lineLength_ > limit_) return found_ = true;
            continue;
        }
        next += lastEnd + 1;
        lineLength_ = 0;
        if (next == size) {
            afterCarriageReturn_ = true;
        } else if (data[next] == '\n') {
            ++next;
        }
    }
    return false;
}

}  // namespace platform
