#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Trimming removes every character with a code of 32 or less from both ends.
QStringView trimmedText(QStringView text);
// The same on Windows-1252 bytes, where the codes up to 32 are the same characters; inline,
// as the reader trims every line.
inline QByteArrayView trimmedBytes(QByteArrayView bytes) {
    const auto trimmedAway = [](char byte) { return static_cast<unsigned char>(byte) <= 32; };
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && trimmedAway(bytes[begin])) ++begin;
    while (end > begin && trimmedAway(bytes[end - 1])) --end;
    return bytes.sliced(begin, end - begin);
}

// An answer's line breaks are CR LF in memory and one TAB each in a question file.
QString TabsToLineBreaks(QString text);
// Hands an answer to write in its file form: the pieces between its CR LF and a TAB for
// each of them, in order. Pieces, not a converted copy: the writer encodes them as they come.
template <typename Write>
void writeLineBreaksAsTabs(QStringView text, Write&& write) {
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u"\r\n"); at >= 0; at = text.indexOf(u"\r\n", from)) {
        write(text.sliced(from, at - from));
        write(QStringView(u"\t"));
        from = at + 2;
    }
    write(text.sliced(from));
}
