#include "questions/check/line_numbers.h"

#include <algorithm>

namespace questions::check {

LineNumbers::LineNumbers(QByteArrayView bytes) {
    starts_.push_back(0);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Moves on to the LF, so that a CR LF counts as one line end.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        if ((bytes[i] == '\r' || bytes[i] == '\n') && i + 1 < bytes.size()) {
            starts_.push_back(i + 1);
        }
    }
}

int LineNumbers::lineAt(qsizetype offset) const {
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), offset) -
                            starts_.begin());
}

}  // namespace questions::check
