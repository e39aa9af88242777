#include "platform/integer_conversion.h"

#include "platform/errors.h"
#include "platform/message_values.h"

namespace platform {

namespace {

int hexDigitValue(char16_t unit) {
    if (unit >= u'0' && unit <= u'9') return unit - u'0';
    if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
    return -1;
}

// "$" hex may spell any 32-bit pattern: "$FFFFFFFF" is -1, so files may hold hex masks.
std::optional<std::int32_t> readHex(const char16_t* digits, qsizetype count) {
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

std::optional<std::int32_t> readDecimal(const char16_t* digits, qsizetype count, bool negative) {
    if (count == 0) return std::nullopt;
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    std::uint64_t value = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t unit = digits[i];
        if (unit < u'0' || unit > u'9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(unit - u'0');
        if (value > limit) return std::nullopt;
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> tryToInteger(QStringView text) {
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    if (size == 0) return std::nullopt;
    // A sign belongs to decimal numbers only: "-$1" is no integer.
    if (units[0] == u'$') return readHex(units + 1, size - 1);
    if (units[0] == u'-') return readDecimal(units + 1, size - 1, true);
    if (units[0] == u'+') return readDecimal(units + 1, size - 1, false);
    return readDecimal(units, size, false);
}

std::int32_t toInteger(QStringView text) {
    if (const auto value = tryToInteger(text)) return *value;
    throw ConversionError(conversionErrorText(text));
}

QString conversionErrorText(QStringView text) {
    return u'\'' + quotedValue(text) + QStringLiteral("' ist kein gültiger Integerwert");
}

}  // namespace platform
