#pragma once

#include <QByteArrayView>

namespace platform {

// Whether a file's bytes, given block by block, hold a line longer than a limit, with lines
// split as LineReader splits them (a CR ends a line, an LF right after it belongs to that
// end). It looks back from where a line would pass the limit for the last CR, so a file of
// short lines is passed at a fraction of the cost of splitting it. Bytes after a Ctrl-Z and a
// byte-order mark count too: it may find a longer line that LineReader would not, never the
// other way round.
class LongLineScan {
  public:
    explicit LongLineScan(qsizetype limit) : limit_(limit) {}

    // Takes the next block; true once a line longer than the limit has been seen.
    bool add(QByteArrayView block);

  private:
    qsizetype limit_;
    qsizetype lineLength_ = 0;  // the bytes of the current line seen so far
    bool afterCarriageReturn_ = false;
    bool found_ = false;
};

}  // namespace platform
