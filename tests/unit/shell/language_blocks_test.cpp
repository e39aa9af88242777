/*
 * Runs readLanguageBlocks over small language files held in memory and compares what it passes to
 * its callback, and the conversion error it may throw, with a table of cases. A line that begins
 * with # carries a key, and the lines below it carry a two-character code and a text in brackets.
 * The test joins the key and text pairs into one string, so their order and number are checked
 * along with their content.
 */
#include "shell/language_blocks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/errors.h"

namespace {

struct BlockCase {
    const char* what;
    QByteArray file;
    const char* code;
    const char* applied;  // "key=text|key=text"
    const char* error;    // the conversion error, or nullptr
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's
// description instead of its raw bytes when a test fails.
void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.what;
}

class LanguageBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(LanguageBlocks, AppliesWhatTheRulesFind) {
    const BlockCase& c = GetParam();
    platform::LineReader reader(c.file);
    QStringList applied;
    const auto collect = [&applied](int key, const QString& text) {
        applied << QString::number(key) + u'=' + text;
    };
    // Two characters, the second possibly NUL, as the command line sets the code.
    const QString code = QString::fromLatin1(c.code, 2);
    // Stays empty when nothing is thrown. Pairs collected before a throw are kept, so a case can
    // expect both: "#1001 Ende" still leaves 1000=Q from the block above it.
    std::string error;
    try {
        readLanguageBlocks(reader, code, collect);
    } catch (const platform::ConversionError& e) {
        error = e.text().toStdString();
    }
    EXPECT_EQ(applied.join(u'|').toStdString(), c.applied);
    EXPECT_EQ(error, c.error ? c.error : "");
}

// In the second case the search for key 1000 meets no EN line in its own block, runs past #1001
// without taking it as a key and stops at EN[Answers]; reading goes on at #1002, so 1001 gets
// nothing. The key is cut from columns 2 to 9, which makes "#1001 Ende" yield "1001 End" and fail
// as a number.
INSTANTIATE_TEST_SUITE_P(
    Rules, LanguageBlocks,
    ::testing::Values(
        BlockCase{"each block takes its line for the code",
                  "#1000\r\nDE[Frage]\r\nEN[Question]\r\n#1004\r\nEN[End]\r\n", "EN",
                  "1000=Question|1004=End", nullptr},
        BlockCase{"a block without the code takes the next line further down",
                  "#1000\r\nFR[Q]\r\n#1001\r\nFR[R]\r\nEN[Answers]\r\n#1002\r\nEN[Take]\r\n", "EN",
                  "1000=Answers|1002=Take", nullptr},
        BlockCase{"a code no line carries gives the last line's text to the first key",
                  "#1000\r\nEN[Q]\r\n#1001\r\nEN[A]\r\n", "E\0", "1000=A", nullptr},
        BlockCase{"a last line without brackets gives nothing", "#1000\r\nEN[Q]\r\n#1001\r\n",
                  "E\0", "", nullptr},
        BlockCase{"a single blank is a text, empty brackets are none",
                  "#1000\r\nEN[ ]\r\n#1001\r\nEN[]\r\n", "EN", "1000= ", nullptr},
        BlockCase{"a closing bracket first or none at all give nothing",
                  "#1000\r\nEN]x[y\r\n#1001\r\nEN[abc\r\n#1002\r\nEN[ok]\r\n", "EN", "1002=ok",
                  nullptr},
        BlockCase{"without an opening bracket the text starts at the line's start",
                  "#1000\r\nENtext]rest\r\n", "EN", "1000=ENtext", nullptr},
        BlockCase{"the second line for the code in a block is passed over",
                  "#1000\r\nEN[first]\r\nEN[second]\r\n#1001\r\nEN[x]\r\n", "EN",
                  "1000=first|1001=x", nullptr},
        BlockCase{"lines before the first key line are skipped", "EN[vorher]\r\n#1000\r\nEN[Q]\r\n",
                  "EN", "1000=Q", nullptr},
        BlockCase{"a file without key lines applies to key 0", "EN[x]\r\nEN[y]\r\n", "EN", "0=y",
                  nullptr},
        BlockCase{"codes are compared exactly", "#1000\r\nen[q]\r\nEN[Q]\r\n", "EN", "1000=Q",
                  nullptr},
        BlockCase{"a text that begins with # is the next key line",
                  "#1000\r\nEN[#1001]\r\nEN[A]\r\n", "EN", "1000=#1001|1001=A", nullptr},
        BlockCase{"blanks around the key and a comment from column 10 on",
                  "#  1000  Kommentar\r\nEN[Q]\r\n", "EN", "1000=Q", nullptr},
        BlockCase{"Windows-1252 text, a Ctrl-Z ends the file",
                  "#1000\r\nEN[M\xe4rz \x80]\r\n\x1a#1001\r\nEN[A]\r\n", "EN", "1000=März €",
                  nullptr},
        BlockCase{"a comment reaching into columns 2 to 9 stops the reading",
                  "#1000\r\nEN[Q]\r\n#1001 Ende\r\nEN[A]\r\n", "EN", "1000=Q",
                  "'1001 End' ist kein gültiger Integerwert"},
        BlockCase{"a comment line stops the reading", "# Englisch\r\n#1000\r\nEN[Q]\r\n", "EN", "",
                  "'Englisc' ist kein gültiger Integerwert"},
        BlockCase{"a bare # has an empty key", "#\r\nEN[Q]\r\n", "EN", "",
                  "'' ist kein gültiger Integerwert"},
        BlockCase{"a lone LF does not end the key line", "#1000\nEN[Q]\r\n", "EN", "",
                  "'1000\nEN[' ist kein gültiger Integerwert"}));

}  // namespace
