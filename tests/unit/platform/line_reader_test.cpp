/*
 * Checks how a question file's bytes are split into lines, decoded and loaded from disk. A table
 * of contents is run through LineReader until atEnd(), which fixes the rules for line ends, Ctrl-Z
 * and the UTF-8 mark. File tests compare the throwing and the optional way of opening a file. The
 * last test uses the reader itself as the measure for hasLineLongerThan, so the two cannot drift
 * apart on its cases.
 */
#include "platform/line_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "platform/errors.h"

namespace {

using platform::LineReader;

struct LineCase {
    const char* name;
    QByteArray content;
    std::vector<QByteArray> lines;
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const LineCase& lineCase, std::ostream* out) {
    *out << lineCase.name;
}

class LineRule : public testing::TestWithParam<LineCase> {};

TEST_P(LineRule, SplitsIntoLines) {
    const LineCase& lineCase = GetParam();
    LineReader reader(lineCase.content);
    std::vector<QByteArray> lines;
    while (!reader.atEnd()) {
        // Copied into a byte array of its own, so the collected lines do not depend on the
        // reader's buffer.
        lines.push_back(reader.readRawLine().toByteArray());
        // No case has nearly 100 lines, so a reader that stands still fails here instead of
        // looping for ever.
        ASSERT_LE(lines.size(), 100U) << "reader does not advance";
    }
    EXPECT_EQ(lines, lineCase.lines);
    // Reading past the end is allowed: it gives an empty line and the reader stays at its end.
    EXPECT_TRUE(reader.readRawLine().isEmpty());
    EXPECT_TRUE(reader.atEnd());
}

// CR ends a line and takes one LF directly after it along; any other LF is content, so "a\r\n\nb"
// gives "a" and "\nb". Ctrl-Z ends the file, and at the start of a line it adds no empty line. The
// UTF-8 mark is dropped only if the rest is valid UTF-8. Some literals are split because a hex
// escape would swallow a following c, d or a, and the NUL case needs explicit lengths.
INSTANTIATE_TEST_SUITE_P(
    Table, LineRule,
    testing::Values(
        LineCase{"empty file", "", {}}, LineCase{"no line end", "abc", {"abc"}},
        LineCase{"cr", "a\rb", {"a", "b"}}, LineCase{"cr lf", "a\r\nb\r\n", {"a", "b"}},
        LineCase{"lone lf", "a\nb\n", {"a\nb\n"}}, LineCase{"lf cr", "a\n\rb", {"a\n", "b"}},
        LineCase{"cr cr", "a\r\rb", {"a", "", "b"}}, LineCase{"cr lf lf", "a\r\n\nb", {"a", "\nb"}},
        LineCase{"trailing cr", "a\r", {"a"}}, LineCase{"only cr", "\r", {""}},
        LineCase{"empty lines", "\r\n\r\n", {"", ""}},
        LineCase{"ctrl-z mid-line",
                 "ab\x1A"
                 "cd\ref",
                 {"ab"}},
        LineCase{"ctrl-z first",
                 "\x1A"
                 "abc\r\n",
                 {}},
        LineCase{"ctrl-z after cr", "ab\r\x1A\nc", {"ab"}},
        LineCase{"ctrl-z line", "a\r\n\x1A", {"a"}},
        LineCase{"utf8 mark skipped", "\xEF\xBB\xBF[Thema]\r\nx", {"[Thema]", "x"}},
        LineCase{"mark before invalid utf8 kept", "\xEF\xBB\xBF\xE4\r", {"\xEF\xBB\xBF\xE4"}},
        LineCase{"nul byte", QByteArray("a\0b\r", 4), {QByteArray("a\0b", 3)}}),
    [](const testing::TestParamInfo<LineCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "cr lf"
        // becomes "cr_lf". Names must still differ after that change.
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(LineReader, ReadLineDecodesWindows1252) {
    LineReader reader(QByteArray("100 \x80\r\n\xE4"));
    EXPECT_EQ(reader.readLine(), u"100 €");
    EXPECT_EQ(reader.readLine(), u"ä");
    EXPECT_TRUE(reader.atEnd());
    // After the end readLine gives an empty text and does not fail.
    EXPECT_EQ(reader.readLine(), QString());
}

class LineReaderFile : public testing::Test {
  protected:
    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir folder_;
};

// Both ways of opening must agree on a failure: fromFile throws with the given text, tryFromFile
// returns an empty optional.
void expectIoError(const QString& path, const char* text) {
    try {
        LineReader::fromFile(path);
        FAIL() << "no error for " << path.toStdString();
    } catch (const platform::InputOutputError& error) {
        EXPECT_EQ(error.text().toStdString(), text);
    }
    EXPECT_FALSE(LineReader::tryFromFile(path).has_value());
}

TEST_F(LineReaderFile, ReadsTheFile) {
    QFile file(path("q.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Thema]\r\nThema=Erdkunde\r\n");
    // Closing flushes the buffered bytes; before that the readers might find an empty file.
    file.close();
    // The elements of an initializer list are const, so each reader is copied before its position
    // can move.
    for (auto reader :
         {LineReader::fromFile(file.fileName()), *LineReader::tryFromFile(file.fileName())}) {
        EXPECT_EQ(reader.readLine(), u"[Thema]");
        EXPECT_EQ(reader.readLine(), u"Thema=Erdkunde");
        EXPECT_TRUE(reader.atEnd());
    }
}

// A missing file, a missing folder and a folder in place of a file each have their own number.
TEST_F(LineReaderFile, OpenFailuresGiveTheRunTimeNumbers) {
    expectIoError(path("missing.txt"), "I/O-Fehler 2");
    expectIoError(path("no-folder/missing.txt"), "I/O-Fehler 3");
    expectIoError(folder_.path(), "I/O-Fehler 5");
}

// A line longer than the limit is found exactly where the reader's lines are longer.
TEST(HasLineLongerThan, FindsWhatTheReaderSplits) {
    // Exactly 10 bytes are still within the limit. In "\r\n\n012345678" the second LF belongs to
    // the next line, which makes 1 + 9 = 10 and passes; one more digit makes 11.
    constexpr qsizetype kLimit = 10;
    const struct {
        QByteArray content;
        bool longer;
    } cases[] = {
        {"", false},
        {"0123456789", false},
        {"0123456789a", true},
        {"0123456789\r\n0123456789\r\n", false},
        {"0123456789\r\n0123456789a", true},
        {"01234\n56789", true},  // a lone LF is an ordinary character
        {"0123456789\r\n\n012345678", false},
        {"0123456789\r\n\n0123456789", true},
        {"\r\r\n\r\r0123456789\r", false},
        {"a\rb\rc\rd\re\rf\rg\rh\ri\rj\rk\r", false},
        {"0123456789\r0123456789\r0123456789\r0123456789", false},
        {"ab\rcd\ref\r0123456789a\rx", true},
    };
    for (const auto& c : cases) {
        LineReader reader(c.content);
        qsizetype longest = 0;
        while (!reader.atEnd()) longest = std::max(longest, reader.readRawLine().size());
        // Tests the table before the function: if the reader itself disagrees with the expected
        // value, the case is wrong and the next check would mean nothing.
        ASSERT_EQ(longest > kLimit, c.longer) << "the case itself: " << c.content.constData();
        EXPECT_EQ(platform::hasLineLongerThan(c.content, kLimit), c.longer)
            << c.content.constData();
    }
}

}  // namespace
