/*
 * Checks that a value quoted in a message stays unchanged up to kQuotedValueLength characters, and
 * that a longer one is shortened to exactly that length, keeping its start and end with a single
 * U+2026 character between them.
 */
#include "platform/message_values.h"

#include <gtest/gtest.h>

namespace {

using platform::kQuotedValueLength;
using platform::quotedValue;

TEST(QuotedValue, ShortValuesStandAsTheyAreLongOnesKeepStartAndEnd) {
    const QString limit(kQuotedValueLength, u'x');
    EXPECT_EQ(quotedValue(u""), QString());
    EXPECT_EQ(quotedValue(u"/schule/quiz.txt"), QStringLiteral("/schule/quiz.txt"));
    EXPECT_EQ(quotedValue(limit), limit);

    const QString path = QStringLiteral("/") + QString(500, u'o') + QStringLiteral("/quiz.txt");
    const QString quoted = quotedValue(path);
    EXPECT_EQ(quoted.size(), kQuotedValueLength);
    EXPECT_TRUE(quoted.startsWith(QStringLiteral("/ooo")));
    EXPECT_TRUE(quoted.endsWith(QStringLiteral("o/quiz.txt")));
    EXPECT_EQ(quoted.count(QChar(0x2026)), 1);
}

}  // namespace
