#include "questions/check/line_numbers.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

using questions::check::LineNumbers;

// Byte by byte, as an editor counts: a CR, a CR LF and a lone LF each end a line; an end at
// the very end of the bytes opens no further line.
int editorLineOf(const QByteArray& bytes, qsizetype offset) {
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const bool crLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (crLf && i + 1 == offset) break;  // the LF of a CR LF belongs to the CR's line
        if (crLf) ++i;
        if (bytes[i] == '\r' || bytes[i] == '\n') ++line;
    }
    return line;
}

// Every text of up to seven bytes of "a", CR and LF; offsets asked forwards, then backwards.
TEST(LineNumbers, CountLineEndsAsAnEditorDoes) {
    const char alphabet[] = {'a', '\r', '\n'};
    for (int length = 0; length <= 7; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i) combinations *= 3;
        for (int code = 0; code < combinations; ++code) {
            QByteArray bytes;
            for (int i = 0, rest = code; i < length; ++i, rest /= 3) bytes += alphabet[rest % 3];
            const LineNumbers numbers(bytes);
            for (qsizetype offset = 0; offset < bytes.size(); ++offset) {
                ASSERT_EQ(numbers.lineAt(offset), editorLineOf(bytes, offset))
                    << bytes.toPercentEncoding().constData() << " at " << offset;
            }
            for (qsizetype offset = bytes.size() - 1; offset >= 0; --offset) {
                ASSERT_EQ(numbers.lineAt(offset), editorLineOf(bytes, offset))
                    << bytes.toPercentEncoding().constData() << " back at " << offset;
            }
        }
    }
}

}  // namespace
