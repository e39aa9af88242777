#pragma once

#include <QByteArrayView>
#include <vector>

namespace questions::check {

// Line numbers as a teacher's editor shows them: a CR, a CR LF and a lone LF each end a line,
// although the game takes a lone LF as an ordinary character.
class LineNumbers {
  public:
    explicit LineNumbers(QByteArrayView bytes);
    // The 1-based number of the line that holds the byte at offset. Quickest when the offsets
    // asked for go forward, as a reader's do.
    int lineAt(qsizetype offset) const;

  private:
    std::vector<qsizetype> starts_;
    mutable std::size_t last_ = 0;  // the line asked for last, counted from 0
};

}  // namespace questions::check
