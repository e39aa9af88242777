/*
 * Moves text between raw bytes and lines: decoding tries UTF-8 and falls back to Windows-1252 for
 * the whole file, splitting evens out line ends, and encoding writes UTF-8.
 */
#include "questions/exchange/text_file.h"

#include <QStringDecoder>

#include "platform/text_codec.h"

namespace exchange {

QString decodeTextFile(const QByteArray& bytes, QuestionCollector& collector) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Asked only after the decoded text has been stored, as the conversion happens then.
    if (utf8.hasError()) {
        collector.warning(0, QStringLiteral("Die Datei ist nicht in UTF-8 gespeichert; sie wurde "
                                            "als Windows-Text (Windows-1252) gelesen."));
        return platform::decodeWindows1252(bytes);
    }
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

QStringList splitLines(const QString& text) {
    QString unified = text;
    // CR LF goes first: replacing single CRs before it would turn "a\r\nb" into three lines.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    return unified.split(u'\n');
}

QByteArray encodeTextFile(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace exchange
