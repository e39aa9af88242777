/*
 * Feeds single command line parameters to parseSwitch and compares the switch letter and the value
 * it returns, or the absence of a result, with fixed expectations.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char* parameter;
    char letter;  // 0: no switch
    const char* value;
};

// The first character is dropped whatever it is, so "xR" gives R. The letter comes back in upper
// case, "-dquiz.txt" giving D, while the value keeps its case and its leading blank.
TEST(CommandLine, FirstCharacterIsDroppedAndTheNextNamesTheSwitch) {
    const SwitchCase cases[] = {
        {"/Dquiz.txt", 'D', "quiz.txt"},
        {"-dquiz.txt", 'D', "quiz.txt"},
        {"xR", 'R', ""},
        {"//B", '/', "B"},
        {"/K3000", 'K', "3000"},
        {"/e en", 'E', " en"},
        {"/", 0, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSwitch(QString::fromUtf8(c.parameter));
        if (c.letter == 0) {
            EXPECT_FALSE(parsed) << c.parameter;
            continue;
        }
        ASSERT_TRUE(parsed) << c.parameter;
        EXPECT_EQ(parsed->letter, QLatin1Char(c.letter)) << c.parameter;
        EXPECT_EQ(parsed->value, QString::fromUtf8(c.value)) << c.parameter;
    }
}

TEST(CommandLine, ValueIsCutAfter200Characters) {
    const QString longValue(300, QLatin1Char('a'));
    const auto parsed = parseSwitch(QStringLiteral("/T") + longValue);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->value.size(), 200);
}

}  // namespace
