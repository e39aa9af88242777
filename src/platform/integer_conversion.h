#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform {

// The file format's string-to-integer rule: optional sign, decimal digits or "$" and hex
// digits, the value within the signed 32-bit range. Nothing when the text does not convert.
std::optional<std::int32_t> tryToInteger(QStringView text);
// The same rule on the bytes of text in Windows-1252 or UTF-8, which agree on every
// character an integer may hold.
std::optional<std::int32_t> tryBytesToInteger(QByteArrayView bytes);

// As tryToInteger, but throws ConversionError "'%s' ist kein gültiger Integerwert" with %s
// the text exactly as passed.
std::int32_t toInteger(QStringView text);

// The conversion error's text for a value.
QString conversionErrorText(QStringView text);

}  // namespace platform
