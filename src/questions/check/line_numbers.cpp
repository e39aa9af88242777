#include "questions/check/line_numbers.h"

#include <algorithm>
#include <cstring>

namespace questions::check {

LineNumbers::LineNumbers(QByteArrayView bytes) {
    // Found line end by line end: most lines end with CR LF, and a lone LF is rare.
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    const auto find = [data](char byte, qsizetype from, qsizetype to) -> qsizetype {
        const void* found = std::memchr(data + from, byte, static_cast<std::size_t>(to - from));
        return found ? static_cast<const char*>(found) - data : -1;
    };
    const auto startAfter = [&](qsizetype lineEnd) {
        if (lineEnd + 1 < size) starts_.push_back(lineEnd + 1);
    };
    starts_.push_back(0);
    for (qsizetype from = 0; from < size;) {
        const qsizetype carriageReturn = find('\r', from, size);
        const qsizetype until = carriageReturn < 0 ? size : carriageReturn;
        for (qsizetype lineFeed = find('\n', from, until); lineFeed >= 0;
             lineFeed = find('\n', lineFeed + 1, until)) {
            startAfter(lineFeed);
        }
        if (carriageReturn < 0) break;
        const qsizetype lineEnd = carriageReturn + 1 < size && data[carriageReturn + 1] == '\n'
                                      ? carriageReturn + 1
                                      : carriageReturn;
        startAfter(lineEnd);
        from = lineEnd + 1;
    }
}

int LineNumbers::lineAt(qsizetype offset) const {
    const auto beyond = [&](std::size_t line) {
        return line + 1 < starts_.size() && starts_[line + 1] <= offset;
    };
    // A reader asks for the next line or the one after it: a few steps, no search.
    if (starts_[last_] <= offset) {
        for (int step = 0; step < 4 && beyond(last_); ++step) ++last_;
        if (!beyond(last_)) return static_cast<int>(last_) + 1;
    }
    last_ = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) -
                                     starts_.begin() - 1);
    return static_cast<int>(last_) + 1;
}

}  // namespace questions::check
