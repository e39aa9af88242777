#include "questions/check/line_numbers.h"

#include <algorithm>

namespace questions::check {

LineNumbers::LineNumbers(QByteArrayView bytes) {
    starts_.push_back(0);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        if ((bytes[i] == '\r' || bytes[i] == '\n') && i + 1 < bytes.size()) {
            starts_.push_back(i + 1);
        }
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
