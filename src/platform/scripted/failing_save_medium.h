#pragma once

#include <cerrno>

#include "platform/save_medium.h"

namespace platform::scripted {

// A disk that fails a save at one chosen step, with the errno a real disk would give:
// after a number of bytes (a full disk), at the flush, or at the final rename.
class FailingSaveMedium : public platform::SaveMedium {
  public:
    enum class Step { Write, Flush, Rename };

    FailingSaveMedium(Step step, qint64 bytesBeforeFailure = 0, int error = ENOSPC)
        : step_(step), room_(bytesBeforeFailure), error_(error), scope_(*this) {}

    qint64 write(int handle, const char* data, qint64 size) override {
        if (step_ != Step::Write) return SaveMedium::write(handle, data, size);
        if (room_ <= 0) return failWith(-1);
        const qint64 written = SaveMedium::write(handle, data, size < room_ ? size : room_);
        if (written > 0) room_ -= written;
        return written;
    }
    bool flush(int handle) override {
        return step_ == Step::Flush ? failWith(false) : SaveMedium::flush(handle);
    }
    bool rename(const QByteArray& from, const QByteArray& to) override {
        return step_ == Step::Rename ? failWith(false) : SaveMedium::rename(from, to);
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
    platform::ScopedSaveMedium scope_;
};

}  // namespace platform::scripted
