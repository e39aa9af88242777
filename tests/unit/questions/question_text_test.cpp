/*
 * Checks that trimming strips codes up to 32 at the ends only, and that each TAB becomes its own
 * CR LF.
 */
#include "questions/question_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Trimming, RemovesEveryCodeUpTo32AtBothEndsOnly) {
    EXPECT_EQ(trimmedText(u"\x01 \t\r\nA b\x1f\x20"), u"A b");
    EXPECT_EQ(trimmedText(u"\u00a0x\u007f"), u"\u00a0x\u007f");
    // The length is given because the text starts with a NUL.
    EXPECT_EQ(trimmedBytes(QByteArrayView("\x00\x1a x\t\x81", 6)), QByteArrayView("x\t\x81"));
    EXPECT_EQ(trimmedBytes(" \t "), QByteArrayView());
}

TEST(LineBreakConversions, ReplaceEveryOccurrence) {
    EXPECT_EQ(TabsToLineBreaks(QStringLiteral("0a\tb\t\tc")), u"0a\r\nb\r\n\r\nc");
}

}  // namespace
