#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>

namespace test_support {

// A memory device that takes at most chunkSize bytes per write and fails every write once
// failAfter bytes have gone in, so write errors and partial writes are certain.
class FailDevice : public QIODevice {
  public:
    explicit FailDevice(qint64 failAfter, qint64 chunkSize = 1 << 30)
        : failAfter_(failAfter), chunkSize_(chunkSize) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    const QByteArray& written() const { return written_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        const qint64 room = failAfter_ - written_.size();
        if (room <= 0) return -1;
        const qint64 taken = std::min({size, room, chunkSize_});
        written_.append(data, taken);
        return taken;
    }

  private:
    qint64 failAfter_;
    qint64 chunkSize_;
    QByteArray written_;
};

}  // namespace test_support
