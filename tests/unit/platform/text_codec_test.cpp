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

bool isUndefinedByte(int byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

TEST(TextCodec, EveryByteSurvivesDecodeAndEncode) {
    // Shifting the start moves every byte through each lane of the word-wise decoder.
    for (int offset = 0; offset < 9; ++offset) {
        const QByteArray bytes = QByteArray(offset, 'x') + allBytes() + allBytes();
        const QString text = decodeWindows1252(bytes);
        ASSERT_EQ(text.size(), bytes.size());
        EXPECT_EQ(encodeWindows1252(text), bytes) << "offset " << offset;
    }
}

// The vector path widens sixteen and eight bytes at a time and patches 0x80..0x9F; single
// bytes go through the table alone. Every byte value passes every lane of every length.
TEST(TextCodec, WideningAgreesWithTheTableInEveryLaneAndLength) {
    std::array<char16_t, 256> alone{};
    for (int byte = 0; byte < 256; ++byte) {
        alone[byte] = decodeWindows1252(QByteArray(1, static_cast<char>(byte))).at(0).unicode();
    }
    for (const qsizetype length : {2, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 47, 48, 49}) {
        for (int first = 0; first < 256; ++first) {
            QByteArray bytes(length, '\0');
            for (qsizetype i = 0; i < length; ++i) bytes[i] = static_cast<char>(first + i * 41);
            const QString text = decodeWindows1252(bytes);
            ASSERT_EQ(text.size(), length);
            for (qsizetype i = 0; i < length; ++i) {
                ASSERT_EQ(text.at(i).unicode(), alone[static_cast<unsigned char>(bytes[i])])
                    << "length " << length << ", byte " << i;
            }
            QString reused(64, u'z');
            platform::assignWindows1252(reused, bytes);
            ASSERT_EQ(reused, text) << "into a buffer of its own, length " << length;
        }
    }
}

TEST(TextCodec, DecodesLikeTheCodePage) {
    // The system's own converter for the code page, where Qt has one, is the reference.
    QStringDecoder reference("windows-1252");
    if (!reference.isValid()) GTEST_SKIP() << "no windows-1252 converter available";
    const QByteArray bytes = allBytes();
    const QString text = decodeWindows1252(bytes);
    for (int byte = 0; byte < 256; ++byte) {
        if (isUndefinedByte(byte)) continue;
        const QString expected = reference.decode(bytes.mid(byte, 1));
        EXPECT_EQ(QString(text.at(byte)), expected) << "byte " << byte;
    }
}

TEST(TextCodec, KnownCharacters) {
    EXPECT_EQ(decodeWindows1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(decodeWindows1252("\x8A\x96\x9F\xE4\xDF"), u"Š–Ÿäß");
    EXPECT_EQ(encodeWindows1252(u"100 €"), QByteArray("100 \x80"));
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
    EXPECT_EQ(encodeWindows1252(QString(QChar(0xD800)) + u'z'), QByteArray("?z"));
}

TEST(TextCodec, EveryWritePathTurnsALoneSurrogateIntoOneQuestionMark) {
    const QString text =
        QString(QChar(0xD800)) + u'A' + QChar(0xDFFF) + QChar(0xE4) + QChar(0xDBFF);
    const QByteArray expected("?A?\xE4?");
    EXPECT_EQ(encodeWindows1252(text), expected);
    platform::LineWriter writer;
    writer.writeLine(text);
    EXPECT_EQ(writer.bytes(), expected + "\r\n");
    QByteArray appended("x");
    appendWindows1252(appended, text);
    EXPECT_EQ(appended, "x" + expected);
}

TEST(TextCodec, AppendKeepsWhatIsThere) {
    QByteArray out("abc");
    appendWindows1252(out, u"€\u2192");
    appendWindows1252(out, u"");
    EXPECT_EQ(out, QByteArray("abc\x80?"));
}

}  // namespace
