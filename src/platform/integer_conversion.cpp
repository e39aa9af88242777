/*
 * Adds a throwing form to tryToInteger: "$FF" returns 255, while "-$1" or an empty text raises
 * ConversionError with a message quoting the text.
 */
#include "platform/integer_conversion.h"

#include "platform/errors.h"
#include "platform/message_values.h"

namespace platform {

std::int32_t toInteger(QStringView text) {
    if (const auto value = tryToInteger(text)) return *value;
    throw ConversionError(conversionErrorText(text));
}

QString conversionErrorText(QStringView text) {
    return u'\'' + quotedValue(text) + QStringLiteral("' ist kein gültiger Integerwert");
}

}  // namespace platform
