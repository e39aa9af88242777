#include "questions/question_export_rich_text.h"

#include "platform/text_codec.h"

namespace {

constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kLastPlain = 127;

// Escapes one text for the body of the document.
void appendEscaped(QByteArray& out, const QString& text) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    for (const char c : platform::encodeWindows1252(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (byte < kFirstPrintable || byte > kLastPlain) {
            // A lone CR or LF written raw would be dropped by every reader.
            out += "\\'";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
}

}  // namespace

QByteArray richTextDocument(const QStringList& paragraphs, const QString& fontName, int pointSize) {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    appendEscaped(out, fontName);
    out += ";}}\r\n\\pard\\plain\\f0\\fs";
    // The size counts half points.
    out += QByteArray::number(pointSize * 2);
    out += ' ';
    for (const QString& paragraph : paragraphs) {
        appendEscaped(out, paragraph);
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}
