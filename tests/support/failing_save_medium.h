#pragma once

#include <cerrno>

#include "platform/save_medium.h"

namespace test_support {

// A disk that fails a save at one chosen step, with the errno a real disk would give:
// after a number of bytes (a full disk), at the flush, or at the final rename.
class FailingSaveMedium : public platform::SaveMedium {
  public:
    enum class Step { Write, Flush, Rename };

    FailingSaveMedium(Step step, qint64 bytesBeforeFailure = 0, int error = ENOSPC)
        : step_(step), room_(bytesBeforeFailure), error_(error), scope_(*this) {}

    // Only the next count renames fail (a share that holds the file for a moment); the
    // renames after them work.
    void failOnly(int count) { failuresLeft_ = count; }

    qint64 write(int handle, const char* data, qint64 size) override {
        if (step_ != Step::Write || failuresLeft_ == 0)
            return SaveMedium::write(handle, data, size);
        if (room_ <= 0) return failWith(-1);
        const qint64 written = SaveMedium::write(handle, data, size < room_ ? size : room_);
        if (written > 0) room_ -= written;
        return written;
    }
    bool flush(int handle) override {
        return step_ == Step::Flush && failuresLeft_ != 0 ? failWith(false)
                                                          : SaveMedium::flush(handle);
    }
    bool rename(const QByteArray& from, const QByteArray& to) override {
        if (step_ != Step::Rename || failuresLeft_ == 0) return SaveMedium::rename(from, to);
        if (failuresLeft_ > 0) --failuresLeft_;
        return failWith(false);
    }

  private:
    template <typename T>
    T failWith(T result) {
        errno = error_;
        return result;
    }

    Step step_;
    qint64 room_;
    int error_;
    int failuresLeft_ = -1;  // -1: every save fails
    platform::ScopedSaveMedium scope_;
};

}  // namespace test_support
