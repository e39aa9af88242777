#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform {

namespace integer_rule {

// The rule reads UTF-16 units or the bytes of an ASCII-compatible encoding alike: every
// character it accepts is ASCII, and no byte of 0x80 or above reads as one.
template <typename Unit>
constexpr int hexDigitValue(Unit unit) {
    if (unit >= '0' && unit <= '9') return unit - '0';
    if (unit >= 'a' && unit <= 'f') return unit - 'a' + 10;
    if (unit >= 'A' && unit <= 'F') return unit - 'A' + 10;
    return -1;
}

// "$" hex may spell any 32-bit pattern: "$FFFFFFFF" is -1, so files may hold hex masks.
template <typename Unit>
constexpr std::optional<std::int32_t> readHex(const Unit* digits, qsizetype count) {
    if (count == 0) return std::nullopt;
    std::uint64_t value = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int digit = hexDigitValue(digits[i]);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFULL) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

template <typename Unit>
constexpr std::optional<std::int32_t> readDecimal(const Unit* digits, qsizetype count,
                                                  bool negative) {
    if (count == 0) return std::nullopt;
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    std::uint64_t value = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const Unit unit = digits[i];
        if (unit < '0' || unit > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(unit - '0');
        if (value > limit) return std::nullopt;
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

template <typename Unit>
constexpr std::optional<std::int32_t> readInteger(const Unit* units, qsizetype size) {
    if (size == 0) return std::nullopt;
    // A sign belongs to decimal numbers only: "-$1" is no integer.
    if (units[0] == '$') return readHex(units + 1, size - 1);
    if (units[0] == '-') return readDecimal(units + 1, size - 1, true);
    if (units[0] == '+') return readDecimal(units + 1, size - 1, false);
    return readDecimal(units, size, false);
}

}  // namespace integer_rule

// The file format's string-to-integer rule: optional sign, decimal digits or "$" and hex
// digits, the value within the signed 32-bit range. Nothing when the text does not convert.
inline std::optional<std::int32_t> tryToInteger(QStringView text) {
    return integer_rule::readInteger(text.utf16(), text.size());
}
// The same rule on the bytes of text in Windows-1252 or UTF-8, which agree on every
// character an integer may hold.
// Inline, as a reader calls it for every amount.
inline std::optional<std::int32_t> tryBytesToInteger(QByteArrayView bytes) {
    return integer_rule::readInteger(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size());
}

// As tryToInteger, but throws ConversionError "'%s' ist kein gültiger Integerwert" with %s
// the text exactly as passed.
std::int32_t toInteger(QStringView text);

// The conversion error's text for a value.
QString conversionErrorText(QStringView text);

}  // namespace platform
