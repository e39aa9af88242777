/*
 * Checks the conversion of text to 32-bit integers against tables of accepted and refused
 * spellings. Each row goes through the conversion of text and twice through that of bytes, as
 * UTF-8 and as Windows-1252, and all three must give the same result. The remaining tests cover
 * the form that throws and the wording of its error.
 */
#include "platform/integer_conversion.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/text_codec.h"

namespace {

using platform::toInteger;
using platform::tryToInteger;

// An empty optional stands for a text that must be refused.
struct IntegerCase {
    const char16_t* text;
    std::optional<std::int32_t> expected;
};

class IntegerRule : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerRule, ConvertsOrRefuses) {
    const auto& [text, expected] = GetParam();
    const QString decoded = QString::fromUtf16(text);
    EXPECT_EQ(tryToInteger(text), expected) << decoded.toStdString();
    // The same rule on the bytes, in either encoding a file comes in.
    EXPECT_EQ(platform::tryBytesToInteger(decoded.toUtf8()), expected) << decoded.toStdString();
    // U+FF11 and U+0663 have no byte in Windows-1252 and arrive here as a question mark, which
    // must be refused as well.
    EXPECT_EQ(platform::tryBytesToInteger(platform::encodeWindows1252(decoded)), expected)
        << decoded.toStdString();
}

constexpr std::nullopt_t kFails = std::nullopt;

// Leading zeros do not count against the range: $000000000001 has twelve digits and is still 1.
// $80000000 is accepted as the lowest negative number, although the same value in decimal,
// 2147483648, is refused below.
INSTANTIATE_TEST_SUITE_P(
    Accepted, IntegerRule,
    testing::Values(IntegerCase{u"0", 0}, IntegerCase{u"123", 123}, IntegerCase{u"+5", 5},
                    IntegerCase{u"-5", -5}, IntegerCase{u"-0", 0}, IntegerCase{u"007", 7},
                    IntegerCase{u"2147483647", 2147483647}, IntegerCase{u"+2147483647", 2147483647},
                    IntegerCase{u"-2147483648", INT32_MIN},
                    IntegerCase{u"00000000000000000001000000", 1000000}, IntegerCase{u"$0", 0},
                    IntegerCase{u"$fF", 255}, IntegerCase{u"$7FFFFFFF", 2147483647},
                    // Hex spells the 32-bit pattern.
                    IntegerCase{u"$80000000", INT32_MIN}, IntegerCase{u"$FFFFFFFF", -1},
                    IntegerCase{u"$000000000001", 1}));

// The range is tested one step outside each end: 2147483648, -2147483649 and $100000000, which
// needs 33 bits. Signs do not combine with hexadecimal, and digits of other scripts are no digits
// here.
INSTANTIATE_TEST_SUITE_P(
    Refused, IntegerRule,
    testing::Values(
        IntegerCase{u"", kFails}, IntegerCase{u" ", kFails}, IntegerCase{u" 1", kFails},
        IntegerCase{u"1 ", kFails}, IntegerCase{u"1 2", kFails}, IntegerCase{u"- 1", kFails},
        IntegerCase{u"2147483648", kFails}, IntegerCase{u"-2147483649", kFails},
        IntegerCase{u"99999999999999999999999", kFails}, IntegerCase{u"$100000000", kFails},
        IntegerCase{u"$", kFails}, IntegerCase{u"-$1", kFails}, IntegerCase{u"+$1", kFails},
        IntegerCase{u"$-1", kFails}, IntegerCase{u"$G", kFails}, IntegerCase{u"12a", kFails},
        IntegerCase{u"-", kFails}, IntegerCase{u"+", kFails}, IntegerCase{u"--1", kFails},
        IntegerCase{u"0x10", kFails}, IntegerCase{u"1.0", kFails}, IntegerCase{u"1e3", kFails},
        IntegerCase{u"1.000", kFails}, IntegerCase{u"\uFF11", kFails},
        IntegerCase{u"\u0663", kFails}));

TEST(IntegerConversion, ToIntegerReturnsTheValue) {
    EXPECT_EQ(toInteger(u"-42"), -42);
    EXPECT_EQ(toInteger(u"$10"), 16);
}

TEST(IntegerConversion, ErrorNamesTheTextAsPassed) {
    try {
        // The spaces around the text must come back inside the quotes, so the message may not be
        // built from a trimmed copy.
        toInteger(u" 12a ");
        FAIL() << "no error thrown";
    } catch (const platform::ConversionError& error) {
        EXPECT_EQ(error.text(), u"' 12a ' ist kein gültiger Integerwert");
    }
    EXPECT_THROW(toInteger(u""), platform::ConversionError);
    EXPECT_EQ(platform::conversionErrorText(u""), u"'' ist kein gültiger Integerwert");
}

}  // namespace
