#include "platform/text_encoding.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>

#include "platform/text_codec.h"

namespace platform {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid sequence at bytes[i], or 0 when none starts there.
qsizetype validSequenceLength(QByteArrayView bytes, qsizetype i) {
    // The cast matters where char is signed: 0xC3 would otherwise compare as a negative number and
    // pass for ASCII.
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could start nothing but overlong forms; like stray
    // continuation bytes, they end in the 0 below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // This has to come before the reads at i + 1 and beyond. A sequence cut off by the end of the
    // bytes counts as invalid.
    if (i + length > bytes.size()) return 0;
    // The narrowed range applies to the second byte alone: E0 80 80 fails here because 0x80 is
    // below 0xA0.
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (qsizetype k = 2; k < length; ++k) {
        if (!isContinuation(at(i + k))) return 0;
    }
    return length;
}

struct Utf8Scan {
    bool valid = true;
    bool multiByte = false;  // holds a character beyond ASCII
};

Utf8Scan scanUtf8(QByteArrayView bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    Utf8Scan scan;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        // Plain ASCII, the bulk of a question file, eight bytes at a time.
        if (std::uint64_t word = 0; i + 8 <= size) {
            // Copying avoids an unaligned read, and the mask gives the same answer in either byte
            // order.
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & kHighBits) == 0) {
                i += 8;
                continue;
            }
        }
        // Reached for a word with a non-ASCII byte and for the last few bytes. It advances by one
        // character, then the loop tries a whole word again.
        const qsizetype length = validSequenceLength(bytes, i);
        if (length == 0) return {false, scan.multiByte};
        scan.multiByte = scan.multiByte || length > 1;
        i += length;
    }
    return scan;
}

}  // namespace

TextEncoding detectTextEncoding(QByteArrayView bytes) {
    const Utf8Scan scan = scanUtf8(bytes);
    // Decoding invalid UTF-8 would replace bytes, so a mark before invalid text does not
    // count: such a file stays Windows-1252, byte for byte.
    if (!scan.valid) return TextEncoding::windows1252;
    if (bytes.startsWith(kUtf8ByteOrderMark)) return TextEncoding::utf8WithByteOrderMark;
    // Pure ASCII reads the same in both encodings and counts as Windows-1252, as do empty bytes.
    return scan.multiByte ? TextEncoding::utf8 : TextEncoding::windows1252;
}

QString encodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::windows1252:
            return QStringLiteral("Windows-1252");
        case TextEncoding::utf8:
            return QStringLiteral("UTF-8");
        case TextEncoding::utf8WithByteOrderMark:
            break;
    }
    return QStringLiteral("UTF-8 mit BOM");
}

QByteArrayView firstUtf8Characters(QByteArrayView bytes, qsizetype limit) {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(bytes[i]))) continue;
        // The cut waits for the start of the character after the last one wanted, so that one
        // keeps its continuation bytes. With limit 1, the bytes C3 A4 62 are cut at index 2.
        if (characters == limit) return bytes.first(i);
        ++characters;
    }
    return bytes;
}

namespace {

// Every character of the code page is one of its 256 bytes decoded; the highest is U+2122.
// Made once as the program starts, so a lookup waits for nothing.
constexpr char16_t kHighestHeld = 0x2122;
const std::bitset<kHighestHeld + 1> kHeldByWindows1252 = [] {
    std::array<char, 256> bytes{};
    for (int byte = 0; byte < 256; ++byte) bytes[byte] = static_cast<char>(byte);
    std::array<char16_t, 256> units{};
    widenWindows1252(bytes.data(), qsizetype(bytes.size()), units.data());
    std::bitset<kHighestHeld + 1> table;
    for (const char16_t unit : units) table.set(unit);
    return table;
}();

// ASCII and Latin-1's letters, which both encodings hold.
bool fitsBothEncodings(char16_t unit) {
    return unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF);
}

}  // namespace

bool windows1252Holds(char16_t unit) {
    return unit <= kHighestHeld && kHeldByWindows1252.test(unit);
}

void appendUnencodableCharacters(QStringView text, TextEncoding encoding, QString& found) {
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    const bool utf8 = isUtf8(encoding);
    // Blocks of ASCII and Latin-1's letters, the bulk of any text, fit both encodings and
    // pass at once. A block that holds another character is looked at unit by unit, and the
    // next block is tried whole again.
    constexpr qsizetype kBlock = 16;
    qsizetype i = 0;
    while (i < size) {
        bool fits = i + kBlock <= size;
        for (qsizetype k = 0; fits && k < kBlock; ++k) fits = fitsBothEncodings(units[i + k]);
        if (fits) {
            i += kBlock;
            continue;
        }
        for (const qsizetype end = std::min(i + kBlock, size); i < end; ++i) {
            const char16_t unit = units[i];
            if (fitsBothEncodings(unit)) continue;
            // UTF-8 holds every character but a lone surrogate; the code page its own.
            if (utf8 ? !QChar::isSurrogate(unit) : windows1252Holds(unit)) continue;
            const bool pair =
                QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1]);
            if (pair && utf8) {
                ++i;
                continue;
            }
            const QStringView character = text.sliced(i, pair ? 2 : 1);
            if (!found.contains(character)) found += character;
            i += character.size() - 1;
        }
    }
}

QString unencodableCharacters(QStringView text, TextEncoding encoding) {
    QString found;
    appendUnencodableCharacters(text, encoding, found);
    return found;
}

}  // namespace platform
