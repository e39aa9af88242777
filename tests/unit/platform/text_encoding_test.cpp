/*
 * Checks how an encoding is told from raw bytes, how a text is cut to a number of characters, and
 * which characters an encoding cannot hold. Detection chooses UTF-8 only for valid sequences
 * beyond ASCII or after a byte order mark, and falls back to Windows-1252. The remaining tests
 * make sure that neither a cut nor a report breaks a character made of several bytes or units.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

using platform::TextEncoding;

// The name also becomes part of the test's name without any change, so it may hold only letters,
// digits and underscores.
struct DetectionCase {
    const char* name;
    QByteArray bytes;
    TextEncoding expected;
};

class Detection : public testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, TellsTheEncodingFromTheBytes) {
    EXPECT_EQ(platform::detectTextEncoding(GetParam().bytes), GetParam().expected);
}

// Plain ASCII and empty content count as Windows-1252, since nothing in them speaks for UTF-8. One
// invalid sequence is enough to rule UTF-8 out, even after a mark: an overlong form, an encoded
// surrogate, a value above U+10FFFF or a sequence cut off at the end.
INSTANTIATE_TEST_SUITE_P(
    Table, Detection,
    testing::Values(
        DetectionCase{"ascii", "Thema=Erdkunde", TextEncoding::windows1252},
        DetectionCase{"empty", "", TextEncoding::windows1252},
        DetectionCase{"umlaut_1252",
                      "K\xFC"
                      "che",
                      TextEncoding::windows1252},
        DetectionCase{"euro_1252", "100 \x80", TextEncoding::windows1252},
        DetectionCase{"umlaut_utf8",
                      "K\xC3\xBC"
                      "che",
                      TextEncoding::utf8},
        DetectionCase{"emoji_utf8", "\xF0\x9F\x98\x80", TextEncoding::utf8},
        DetectionCase{"mark_ascii", "\xEF\xBB\xBFThema", TextEncoding::utf8WithByteOrderMark},
        DetectionCase{"mark_then_invalid", "\xEF\xBB\xBF\xFC", TextEncoding::windows1252},
        DetectionCase{"overlong", "\xC0\xAF", TextEncoding::windows1252},
        DetectionCase{"surrogate", "\xED\xA0\x80", TextEncoding::windows1252},
        DetectionCase{"above_range", "\xF4\x90\x80\x80", TextEncoding::windows1252},
        DetectionCase{"cut_sequence", "ab\xC3", TextEncoding::windows1252}),
    [](const testing::TestParamInfo<DetectionCase>& info) { return info.param.name; });

TEST(TextEncoding, FirstCharactersNeverSplitsAUtf8Sequence) {
    // The characters take 2, 3, 4 and 1 bytes, 10 in all. Two of them are 5 bytes and three are 9,
    // while a count of 9 exceeds the four there are and returns everything. In Windows-1252 each
    // byte is a character, so two characters are just the bytes of ä.
    const QByteArray word = "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80x";  // ä € 😀 x
    EXPECT_EQ(platform::firstCharacters(word, 2, TextEncoding::utf8), "\xC3\xA4\xE2\x82\xAC");
    EXPECT_EQ(platform::firstCharacters(word, 3, TextEncoding::utf8).size(), 9);
    EXPECT_EQ(platform::firstCharacters(word, 9, TextEncoding::utf8), word);
    EXPECT_EQ(platform::firstCharacters(word, 2, TextEncoding::windows1252), "\xC3\xA4");
}

TEST(TextEncoding, ReportsEachCharacterTheEncodingCannotHoldOnce) {
    // Ł occurs twice but is reported once, and the result keeps the order of first appearance. ó
    // and € have a byte in Windows-1252 and are left out.
    const QString text = QStringLiteral("Łódź, € und 😀, Łeba");
    EXPECT_EQ(platform::unencodableCharacters(text, TextEncoding::windows1252),
              QStringLiteral("Łź😀"));
    EXPECT_EQ(platform::unencodableCharacters(text, TextEncoding::utf8), QString());
    // A lone surrogate is the one thing here that UTF-8 cannot hold.
    const QChar lone(0xD800);
    EXPECT_EQ(platform::unencodableCharacters(QString(lone), TextEncoding::utf8), QString(lone));
    // A question mark in the text is an ordinary character, not a sign of a replacement.
    EXPECT_EQ(platform::unencodableCharacters(QStringLiteral("?"), TextEncoding::windows1252),
              QString());
}

// Long texts pass in blocks: a character at any place of a block, or two blocks apart, is found.
TEST(TextEncoding, FindsCharactersAtEveryPlaceOfALongText) {
    // Ł moves from index 0 to 39, while the b characters fill up so that € stays at index 41 and
    // the emoji at 42. The text after them grows with each round, which also varies the total
    // length.
    for (int at = 0; at < 40; ++at) {
        const QString before(at, u'a');
        const QString after(40 - at, u'b');
        const QString text = before + QStringLiteral("Ł") + after + QStringLiteral("€😀") + before;
        EXPECT_EQ(platform::unencodableCharacters(text, TextEncoding::windows1252),
                  QStringLiteral("Ł😀"))
            << at;
        EXPECT_EQ(
            platform::unencodableCharacters(before + QChar(0xDC00) + after, TextEncoding::utf8),
            QString(QChar(0xDC00)))
            << at;
    }
}

TEST(TextEncoding, Windows1252HoldsWhatItsBytesDecodeToAndNothingElse) {
    for (int byte = 0; byte < 256; ++byte) {
        // The five undefined bytes are included: they decode to control characters that can be
        // written back, so they count as held.
        const QString character = platform::decodeWindows1252(QByteArray(1, char(byte)));
        EXPECT_TRUE(platform::windows1252Holds(character[0].unicode())) << byte;
    }
    // A C1 control the code page puts a letter in place of, a letter beyond it, surrogates.
    for (const char16_t unit : {char16_t(0x80), char16_t(0x9F), u'Ł', u'\u2123', char16_t(0xD800),
                                char16_t(0xDC00), char16_t(0xFFFF)}) {
        // U+0080 is refused although byte 0x80 exists, because that byte stands for €.
        EXPECT_FALSE(platform::windows1252Holds(unit)) << int(unit);
    }
}

}  // namespace
