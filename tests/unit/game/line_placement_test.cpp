/*
 * Fixed tables pin how many lines a text counts as and which top coordinate follows from one, two
 * or three lines; the two steps are tested apart, with literal counts for the second.
 */
#include "game/line_placement.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using game::answerTopForLines;
using game::CountLines;
using game::questionTopForLines;

struct LinesCase {
    const char16_t* text;
    int lines;
};

// Empty text has no line at all, while a lone CRLF already makes two; a fourth line no longer
// raises the count.
TEST(CountLines, CountsLineBreaksUpToThree) {
    const LinesCase cases[] = {
        {u"", 0},
        {u"eins", 1},
        {u"eins\r\nzwei", 2},
        {u"eins\r\nzwei\r\ndrei", 3},
        {u"eins\r\nzwei\r\ndrei\r\nvier", 3},
        {u"\r\n", 2},
        // A lone LF is no line break, but it is where the second search starts.
        {u"eins\nzwei", 1},
        {u"eins\nzwei\r\ndrei", 3},
        {u"eins\rzwei", 1},
    };
    for (const LinesCase& c : cases) {
        EXPECT_EQ(CountLines(QStringView(c.text)), c.lines)
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(LinePlacement, EachExtraLineMovesATextEightPixelsUp) {
    EXPECT_FALSE(questionTopForLines(0));
    EXPECT_FALSE(answerTopForLines(0, false));
    EXPECT_FALSE(answerTopForLines(0, true));
    // Index 0 is one line. The flag picks the lower answer row, 72 pixels further down: 345
    // against 417 for one line.
    const int questionTops[] = {268, 260, 252};
    const int upperTops[] = {345, 337, 329};
    const int lowerTops[] = {417, 409, 401};
    for (int lines = 1; lines <= 3; ++lines) {
        EXPECT_EQ(questionTopForLines(lines), questionTops[lines - 1]) << lines;
        EXPECT_EQ(answerTopForLines(lines, false), upperTops[lines - 1]) << lines;
        EXPECT_EQ(answerTopForLines(lines, true), lowerTops[lines - 1]) << lines;
    }
}

}  // namespace
