/*
 * Builds a question file with a single question, one of its texts just over the limit, and checks
 * that exchange::readerCuts returns one finding on the line of that text.
 */
#include <gtest/gtest.h>

#include "questions/exchange/question_file_exchange.h"

namespace {

// The header takes six lines, so the lines passed in start at 7: FZ1 stands there and Antwort_4,
// eight lines on, at 15.
QByteArray fileWithSection(const QByteArray& lines) {
    return "[Thema]\r\nThema=T\r\nFragen=1\r\nAutor=\r\n\r\n[1]\r\n" + lines;
}

// A text just over its limit is named, wherever its line stands.
TEST(ReaderCuts, NamesTextsJustOverTheirLimit) {
    const QByteArray rest =
        "FZ2=\r\nFZ3=\r\nMin=0\r\nMax=500\r\nAntwort_1=1a\r\nAntwort_2=0b\r\nAntwort_3=0c\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"question line of 121",
         fileWithSection("FZ1=" + QByteArray(121, 'x') + "\r\n" + rest + "Antwort_4=0d\r\n"), 7},
        {"last answer of 255, no line end",
         fileWithSection("FZ1=F\r\n" + rest + "Antwort_4=0" + QByteArray(254, 'd')), 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const questions::check::Findings cuts = exchange::readerCuts(c.bytes);
        ASSERT_EQ(cuts.size(), 1);
        EXPECT_EQ(cuts.front().line, c.line);
    }
}

}  // namespace
