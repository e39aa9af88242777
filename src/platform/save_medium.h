#pragma once

#include <QByteArray>

namespace platform {

// The three steps of a save that touch the disk. Each returns false (or -1) and leaves
// errno set when it fails. Tests put a medium in place that fails at a chosen step, so
// every save path can meet a full disk, a failing flush or a refused rename anywhere.
class SaveMedium {
  public:
    virtual ~SaveMedium() = default;
    // Writes up to size bytes; the number written, or -1.
    virtual qint64 write(int handle, const char* data, qint64 size);
    // Waits until the written bytes are on the disk.
    virtual bool flush(int handle);
    virtual bool rename(const QByteArray& from, const QByteArray& to);
};

// The medium every save uses: the real one unless a test has put another in place.
SaveMedium& saveMedium();

// Puts a medium in place for its lifetime.
class ScopedSaveMedium {
  public:
    explicit ScopedSaveMedium(SaveMedium& medium);
    ~ScopedSaveMedium();
    ScopedSaveMedium(const ScopedSaveMedium&) = delete;
    ScopedSaveMedium& operator=(const ScopedSaveMedium&) = delete;

  private:
    SaveMedium* previous_;
};

}  // namespace platform
