#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <algorithm>

#include "platform/text_codec.h"

namespace platform {

// The encodings a text file of the program may come in. Windows-1252 is the file format's
// own; UTF-8 is what many editors save today.
enum class TextEncoding {
    windows1252,
    utf8,
    utf8WithByteOrderMark,
};

inline constexpr QByteArrayView kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 when the bytes are valid UTF-8 and begin with its byte-order mark or hold at least
// one multi-byte sequence; Windows-1252 otherwise. A Windows-1252 text with umlauts
// is never valid UTF-8, so such a file stays Windows-1252.
TextEncoding detectTextEncoding(QByteArrayView bytes);

inline bool isUtf8(TextEncoding encoding) {
    return encoding != TextEncoding::windows1252;
}
// How a teacher reads the name: "Windows-1252", "UTF-8", "UTF-8 mit BOM".
QString encodingName(TextEncoding encoding);

// The bytes decoded; the byte-order mark is not part of the bytes given.
inline QString decodeText(QByteArrayView bytes, TextEncoding encoding) {
    return isUtf8(encoding) ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
}
// As decodeText, into text; Windows-1252 reuses text's own buffer.
inline void assignText(QString& text, QByteArrayView bytes, TextEncoding encoding) {
    if (isUtf8(encoding)) {
        text = QString::fromUtf8(bytes);
    } else {
        assignWindows1252(text, bytes);
    }
}
// The first limit characters of encoded bytes: bytes in Windows-1252, whole sequences in
// UTF-8, so a cut never splits a character.
QByteArrayView firstUtf8Characters(QByteArrayView bytes, qsizetype limit);
inline QByteArrayView firstCharacters(QByteArrayView bytes, qsizetype limit,
                                      TextEncoding encoding) {
    if (isUtf8(encoding)) return firstUtf8Characters(bytes, limit);
    return bytes.first(std::min(bytes.size(), limit));
}

// The characters of text that the encoding cannot hold, each once, in order of appearance.
QString unencodableCharacters(QStringView text, TextEncoding encoding);
// The same appended to found, each only if found does not hold it yet; nothing is allocated
// for a text the encoding holds.
void appendUnencodableCharacters(QStringView text, TextEncoding encoding, QString& found);
// Whether Windows-1252 has a byte for the UTF-16 unit (a surrogate never).
bool windows1252Holds(char16_t unit);

}  // namespace platform
