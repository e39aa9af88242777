/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 strings. Decoding looks each byte up in a
 * 256-entry table built at compile time; assignWindows1252 sizes the string first and
 * widenWindows1252 fills it. Encoding has no reverse table: appendWindows1252 copies units that
 * equal their byte and leaves the rest to encodeWindows1252At, which searches the 32 special
 * entries.
 */
#include "platform/text_codec.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The undefined bytes keep their
// own value so that they come back unchanged.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr std::array<char16_t, 256> makeDecodeTable() {
    std::array<char16_t, 256> table{};
    // The plain fill comes first; the next loop then overwrites 0x80 to 0x9F, so byte 0x80 ends as
    // 0x20AC while 0xE4 stays 0xE4.
    for (int byte = 0; byte < 256; ++byte) table[byte] = static_cast<char16_t>(byte);
    for (int i = 0; i < 32; ++i) table[0x80 + i] = kHighControlRange[i];
    return table;
}

constexpr std::array<char16_t, 256> kDecodeTable = makeDecodeTable();

constexpr char kReplacement = '?';

char encodeOne(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i) {
        if (kHighControlRange[i] == unit) return static_cast<char>(0x80 + i);
    }
    return kReplacement;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void widenWindows1252(const char* bytes, qsizetype size, char16_t* out) {
    // Plain char may be signed; byte 0xE4 would then index the table at -28.
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    for (qsizetype i = 0; i < size; ++i) out[i] = kDecodeTable[in[i]];
}

QString decodeWindows1252(QByteArrayView bytes) {
    QString text;
    assignWindows1252(text, bytes);
    return text;
}

EncodedCharacter encodeWindows1252At(const char16_t* units, qsizetype size, qsizetype index) {
    const char16_t unit = units[index];
    // The bound is tested before the next unit is read. A pair is taken whole, or its second half
    // would give another "?".
    if (isHighSurrogate(unit) && index + 1 < size && isLowSurrogate(units[index + 1])) {
        return {kReplacement, 2};
    }
    return {encodeOne(unit), 1};
}

void assignWindows1252(QString& text, QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        if (text.isDetached()) {
            text.resize(0);
        } else {
            text = QString();
        }
        return;
    }
    if (text.isDetached()) {
        text.resize(bytes.size());
    } else {
        // Every unit is overwritten below, so no fill is needed, and a shared buffer is left to
        // its other owners without being copied.
        text = QString(bytes.size(), Qt::Uninitialized);
    }
    widenWindows1252(bytes.data(), bytes.size(), reinterpret_cast<char16_t*>(text.data()));
}

bool appendWindows1252(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    // One byte per unit is the most the loop can write. The write pointer is taken after this
    // resize, which may move the buffer.
    out.resize(start + text.size());
    char* write = out.data() + start;
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    bool replaced = false;
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = units[i];
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            *write++ = static_cast<char>(unit);
            ++i;
            continue;
        }
        // A "?" of the text itself took the branch above: this one stands for a character.
        const EncodedCharacter encoded = encodeWindows1252At(units, size, i);
        replaced |= encoded.byte == kReplacement;
        *write++ = encoded.byte;
        i += encoded.units;
    }
    // Each surrogate pair leaves one reserved byte unused: "a" and a pair are three units but two
    // bytes.
    out.resize(write - out.data());
    return replaced;
}

QByteArray encodeWindows1252(QStringView text) {
    QByteArray bytes;
    appendWindows1252(bytes, text);
    return bytes;
}

}  // namespace platform
