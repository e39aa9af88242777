/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions. Decoding gives
 * one character per byte and encoding restores the byte, including the five the code page leaves
 * undefined. Characters without a byte become question marks, and this has to come out the same
 * through encodeWindows1252, appendWindows1252 and LineWriter.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <array>

#include "platform/atomic_writer.h"

namespace {

using platform::appendWindows1252;
using platform::decodeWindows1252;
using platform::encodeWindows1252;

QByteArray allBytes() {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte) bytes.append(static_cast<char>(byte));
    return bytes;
}

// The code page assigns no character to these five bytes, so converters may differ on them.
bool isUndefinedByte(int byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

TEST(TextCodec, EveryByteSurvivesDecodeAndEncode) {
    // The leading x characters shift each byte through nine positions, so a mistake that depends
    // on where a byte stands would show. All 256 values come twice in a row.
    for (int offset = 0; offset < 9; ++offset) {
        const QByteArray bytes = QByteArray(offset, 'x') + allBytes() + allBytes();
        const QString text = decodeWindows1252(bytes);
        ASSERT_EQ(text.size(), bytes.size());
        EXPECT_EQ(encodeWindows1252(text), bytes) << "offset " << offset;
    }
}

// A field's text is decoded into its own buffer again: a longer old text leaves nothing behind,
// a shorter one grows.
TEST(TextCodec, DecodingIntoATextOfItsOwnReplacesItWhole) {
    const QByteArray bytes = allBytes();
    // The old lengths lie below, just under, at and above the 256 characters of the result.
    for (const qsizetype before : {0, 3, 255, 256, 300}) {
        QString reused(before, u'z');
        platform::assignWindows1252(reused, bytes);
        EXPECT_EQ(reused, decodeWindows1252(bytes)) << "over " << before << " characters";
    }
    QString emptied(5, u'z');
    platform::assignWindows1252(emptied, {});
    EXPECT_TRUE(emptied.isEmpty());
}

TEST(TextCodec, DecodesLikeTheCodePage) {
    // The system's own converter for the code page, where Qt has one, is the reference.
    QStringDecoder reference("windows-1252");
    if (!reference.isValid()) GTEST_SKIP() << "no windows-1252 converter available";
    const QByteArray bytes = allBytes();
    const QString text = decodeWindows1252(bytes);
    for (int byte = 0; byte < 256; ++byte) {
        // Left out because the reference may treat undefined bytes in its own way; a test below
        // fixes what happens to them.
        if (isUndefinedByte(byte)) continue;
        const QString expected = reference.decode(bytes.mid(byte, 1));
        EXPECT_EQ(QString(text.at(byte)), expected) << "byte " << byte;
    }
}

TEST(TextCodec, KnownCharacters) {
    EXPECT_EQ(decodeWindows1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(decodeWindows1252("\x8A\x96\x9F\xE4\xDF"), u"Š–Ÿäß");
    EXPECT_EQ(encodeWindows1252(u"100 €"), QByteArray("100 \x80"));
    // The literal is split because e is a hex digit and would otherwise become part of the escape
    // \xDF.
    EXPECT_EQ(encodeWindows1252(u"Größe „x“"), QByteArray("Gr\xF6\xDF"
                                                          "e \x84x\x93"));
}

TEST(TextCodec, UndefinedBytesBecomeTheirControlCharacters) {
    for (const char16_t control : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const QByteArray byte(1, static_cast<char>(control));
        EXPECT_EQ(decodeWindows1252(byte), QString(QChar(control)));
        EXPECT_EQ(encodeWindows1252(QStringView(&control, 1)), byte);
    }
}

TEST(TextCodec, UnencodableCharactersBecomeQuestionMarks) {
    // U+0080 is no character of the code page; the euro sign has taken its byte.
    EXPECT_EQ(encodeWindows1252(u"a\u2192b\u0080c\u0100"), QByteArray("a?b?c?"));
    // A character outside the basic plane is one "?", not one per surrogate.
    EXPECT_EQ(encodeWindows1252(u"x\U0001F600y"), QByteArray("x?y"));
    // A high surrogate without its partner must not swallow the character after it: z is kept.
    EXPECT_EQ(encodeWindows1252(QString(QChar(0xD800)) + u'z'), QByteArray("?z"));
}

TEST(TextCodec, EveryWritePathTurnsALoneSurrogateIntoOneQuestionMark) {
    // Each lone surrogate stands in a different place: a high one before a letter, a low one with
    // no high one before it, and a high one at the very end. Five units therefore give five bytes.
    const QString text =
        QString(QChar(0xD800)) + u'A' + QChar(0xDFFF) + QChar(0xE4) + QChar(0xDBFF);
    const QByteArray expected("?A?\xE4?");
    EXPECT_EQ(encodeWindows1252(text), expected);
    platform::LineWriter writer;
    // This line contains a genuine question mark, so the flag has to come from an actual
    // replacement and not from a "?" in the output.
    writer.writeLine(QStringLiteral("Käse € ?"));
    EXPECT_FALSE(writer.charactersReplaced());
    writer.writeLine(text);
    EXPECT_TRUE(writer.charactersReplaced());
    EXPECT_EQ(writer.bytes(), "K\xE4se \x80 ?\r\n" + expected + "\r\n");
    QByteArray appended("x");
    appendWindows1252(appended, text);
    EXPECT_EQ(appended, "x" + expected);
}

// An empty text adds nothing, and earlier bytes stay in front: "abc" grows by 0x80 for € and by
// one "?" for the arrow.
TEST(TextCodec, AppendKeepsWhatIsThere) {
    QByteArray out("abc");
    appendWindows1252(out, u"€\u2192");
    appendWindows1252(out, u"");
    EXPECT_EQ(out, QByteArray("abc\x80?"));
}

}  // namespace
