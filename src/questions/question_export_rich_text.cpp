#include "questions/question_export_rich_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/text_codec.h"
#include "platform/text_encoding.h"

namespace {

constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kLastPlain = 127;
constexpr char16_t kFirstLatin1Letter = 0xA0;  // from here to 0xFF the code page is Latin-1
constexpr char16_t kLastLatin1 = 0xFF;
constexpr qsizetype kLongestEscape = 9;  // "\u-32768?"

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Copies the leading units that are written as they stand (space to DEL, but not "\", "{"
// or "}"); returns how many it copied.
qsizetype copyPlainRun(const char16_t* units, qsizetype size, char* write) {
    qsizetype i = 0;
    for (; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < kFirstPrintable || unit > kLastPlain || unit == u'\\' || unit == u'{' ||
            unit == u'}') {
            break;
        }
        write[i] = static_cast<char>(unit);
    }
    return i;
}

}  // namespace

RichTextWriter::RichTextWriter(const QString& fontName, int pointSize, qsizetype expectedSize,
                               QByteArray room)
    : out_(std::move(room)) {
    out_.resize(std::max({expectedSize, out_.size(), qsizetype{256}}));
    addRaw("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ");
    addText(fontName);
    addRaw(";}}\r\n\\pard\\plain\\f0\\fs");
    // The size counts half points.
    addRaw(QByteArray::number(pointSize * 2));
    addRaw(" ");
}

char* RichTextWriter::roomFor(qsizetype bytes) {
    if (used_ + bytes > out_.size()) out_.resize(std::max(out_.size() * 2, used_ + bytes));
    return out_.data() + used_;
}

void RichTextWriter::addRaw(QByteArrayView bytes) {
    std::memcpy(roomFor(bytes.size()), bytes.data(), static_cast<std::size_t>(bytes.size()));
    used_ += bytes.size();
}

char* RichTextWriter::addEscapedByte(char* write, unsigned char byte) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    if (byte == '\\' || byte == '{' || byte == '}') {
        *write++ = '\\';
        *write++ = static_cast<char>(byte);
    } else if (byte == '\t') {
        for (const char c : {'\\', 't', 'a', 'b', ' '}) *write++ = c;
    } else if (byte < kFirstPrintable || byte > kLastPlain) {
        // A lone CR or LF written raw would be dropped by every reader.
        *write++ = '\\';
        *write++ = '\'';
        *write++ = kHexDigits[byte >> 4];
        *write++ = kHexDigits[byte & 0xF];
    } else {
        *write++ = static_cast<char>(byte);
    }
    return write;
}

void RichTextWriter::addText(QStringView text) {
    char* write = roomFor(text.size() * kLongestEscape);
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype plain = copyPlainRun(units + i, text.size() - i, write);
        write += plain;
        i += plain;
        if (i == text.size()) break;
        // Past the run lies a character to escape: the markup's own, a control or one
        // beyond ASCII.
        const char16_t unit = units[i];
        if (unit <= kLastPlain || (unit >= kFirstLatin1Letter && unit <= kLastLatin1)) {
            write = addEscapedByte(write, static_cast<unsigned char>(unit));
            continue;
        }
        // The rest of the code page from the codec; what it cannot hold goes as Unicode.
        const bool pair =
            isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(units[i + 1]);
        const qsizetype length = pair ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (platform::windows1252Holds(unit)) {
            encoded_.resize(0);
            platform::appendWindows1252(encoded_, character);
            for (const char byte : encoded_) {
                write = addEscapedByte(write, static_cast<unsigned char>(byte));
            }
        } else {
            write = addUnicode(write, character);
        }
        i += length - 1;
    }
    used_ = write - out_.constData();
}

char* RichTextWriter::addUnicode(char* write, QStringView character) {
    // "\uN" takes a signed 16-bit number, one per UTF-16 unit, then the one character a
    // reader without Unicode shows instead. A lone surrogate is no character: "?".
    const bool whole = character.size() == 2 || !QChar::isSurrogate(character[0].unicode());
    for (const QChar unit : character) {
        if (whole) {
            const auto number = static_cast<std::int16_t>(unit.unicode());
            const std::string digits = "\\u" + std::to_string(number);
            write = std::copy(digits.begin(), digits.end(), write);
        }
        *write++ = '?';
        if (!whole) break;
    }
    return write;
}

void RichTextWriter::addParagraph(QStringView paragraph) {
    addText(paragraph);
    addRaw("\\par\r\n");
}

QByteArray RichTextWriter::finish() {
    addRaw("}\r\n");
    out_.resize(used_);
    return std::move(out_);
}
