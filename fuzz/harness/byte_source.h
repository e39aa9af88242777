#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/text_codec.h"

namespace fuzz_support {

// Takes a fuzzer's input apart into the values a harness needs; an exhausted source gives
// zeros and empty texts, so every input is a valid one.
class ByteSource {
  public:
    ByteSource(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    bool empty() const { return position_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : bytes_[position_++]; }
    std::uint16_t unit() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
    std::int32_t integer() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | byte();
        return static_cast<std::int32_t>(value);
    }
    // Up to maxLength bytes, as the rest of a file.
    QByteArray bytes(std::size_t maxLength) {
        const std::size_t length = std::min(maxLength, size_ - std::min(position_, size_));
        QByteArray taken(reinterpret_cast<const char*>(bytes_ + position_),
                         static_cast<qsizetype>(length));
        position_ += length;
        return taken;
    }
    QByteArray rest() { return bytes(size_); }
    // A text of up to maxLength characters: arbitrary UTF-16 (lone surrogates and all) or
    // printable characters of the code page, as the first byte decides.
    QString text(int maxLength) {
        const int length = byte() % (maxLength + 1);
        const bool arbitrary = byte() % 4 == 0;
        QString result;
        for (int i = 0; i < length && !empty(); ++i) {
            if (arbitrary) {
                result += QChar(unit());
            } else {
                const std::uint8_t b = byte();
                const char printable = static_cast<char>(b < 0x20 ? b + 0x20 : b);
                result += platform::decodeWindows1252(QByteArrayView(&printable, 1));
            }
        }
        return result;
    }

  private:
    const std::uint8_t* bytes_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace fuzz_support
