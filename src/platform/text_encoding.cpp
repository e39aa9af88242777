#include "platform/text_encoding.h"

#include <algorithm>

#include "platform/text_codec.h"

namespace platform {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid sequence at bytes[i], or 0 when none starts there.
qsizetype validSequenceLength(QByteArrayView bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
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
    if (i + length > bytes.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (qsizetype k = 2; k < length; ++k) {
        if (!isContinuation(at(i + k))) return 0;
    }
    return length;
}

}  // namespace

bool isValidUtf8(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = validSequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

TextEncoding detectTextEncoding(QByteArrayView bytes) {
    // Decoding invalid UTF-8 would replace bytes, so a mark before invalid text does not
    // count: such a file stays Windows-1252, byte for byte.
    if (bytes.startsWith(kUtf8ByteOrderMark)) {
        return isValidUtf8(bytes) ? TextEncoding::utf8WithByteOrderMark
                                  : TextEncoding::windows1252;
    }
    const bool allAscii = std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) < 0x80;
    });
    if (allAscii) return TextEncoding::windows1252;
    return isValidUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::windows1252;
}

bool isUtf8(TextEncoding encoding) {
    return encoding != TextEncoding::windows1252;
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

QString decodeText(QByteArrayView bytes, TextEncoding encoding) {
    if (!isUtf8(encoding)) return decodeWindows1252(bytes);
    return QString::fromUtf8(bytes);
}

QByteArray encodeText(QStringView text, TextEncoding encoding) {
    if (!isUtf8(encoding)) return encodeWindows1252(text);
    return text.toUtf8();
}

QByteArrayView firstCharacters(QByteArrayView bytes, qsizetype limit, TextEncoding encoding) {
    if (!isUtf8(encoding)) return bytes.first(std::min(bytes.size(), limit));
    qsizetype characters = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(bytes[i]))) continue;
        if (characters == limit) return bytes.first(i);
        ++characters;
    }
    return bytes;
}

QString unencodableCharacters(QStringView text, TextEncoding encoding) {
    QString found;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QStringView character = text.sliced(i, pair ? 2 : 1);
        i += character.size();
        const bool lone = !pair && text[i - 1].isSurrogate();
        const bool held = !lone && (isUtf8(encoding) ||
                                    decodeWindows1252(encodeWindows1252(character)) == character);
        if (!held && !found.contains(character)) found += character;
    }
    return found;
}

}  // namespace platform
