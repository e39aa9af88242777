#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Windows-1252, the encoding of every file the program reads or writes. The five bytes the
// code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 controls of the same
// value, so every byte survives a read and a write unchanged.
QString decodeWindows1252(QByteArrayView bytes);
// The one rule behind both decoders: size bytes widened into size UTF-16 units at out.
void widenWindows1252(const char* bytes, qsizetype size, char16_t* out);
// Decodes into text, reusing its buffer when text holds one of its own, so reading a value
// into a field takes no temporary.
void assignWindows1252(QString& text, QByteArrayView bytes);
// Characters the code page cannot hold become "?".
QByteArray encodeWindows1252(QStringView text);
// Appends the encoding of text to out, without a temporary; true when a character became "?".
bool appendWindows1252(QByteArray& out, QStringView text);

// The byte of the character that starts at units[index], and how many UTF-16 units it
// takes: two for a surrogate pair, one for anything else, a lone surrogate included. Every
// character the code page cannot hold is one "?", so text never grows in bytes beyond its
// length in units.
struct EncodedCharacter {
    char byte;
    qsizetype units;
};
EncodedCharacter encodeWindows1252At(const char16_t* units, qsizetype size, qsizetype index);

}  // namespace platform
