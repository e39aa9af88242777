// A file larger than the format allows is refused before its bytes are read, or once its
// section lines show it; a file the format allows loads as before.
#include "questions/question_file_bytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/errors.h"
#include "questions/question_file_reader.h"
#include "recording_load_view.h"

namespace {

using question_test::headerOf;
using question_test::RecordingLoadView;
using question_test::sectionOf;

// The bytes come from string literals, which end at the first NUL, so a case cannot contain one.
struct CountCase {
    const char* name;
    QByteArray bytes;
    qsizetype sections;
};

// The lines are split as the reader splits them, wherever the pieces of a read end.
TEST(SectionLineCount, CountsTheLinesThatOpenASectionAsTheReaderSplitsThem) {
    // A line counts when its first character above code 32 is a bracket. In "Thema\n[1]\r\n[2]"
    // the lone LF leaves "[1]" inside the first line, so only "[2]" counts.
    const CountCase cases[] = {
        {"CR LF and a lone CR end lines", "[Thema]\r\n[1]\r[2]\r\n", 3},
        {"blanks and controls before the bracket", " \t\x01[1]\r\n\r\n  [2]", 2},
        {"a bracket inside a line", "FZ1=[1]\r\nx [2]\r\n", 0},
        {"a lone LF ends no line", "Thema\n[1]\r\n[2]", 1},
        {"nothing after a Ctrl-Z", "[1]\r\n[2]\x1a\r\n[3]\r\n[4]", 2},
        {"brackets after a blank line and in a line's text", "\r\n\r\n[1] [2]\r [[3]", 2},
        {"empty", "", 0},
    };
    for (const CountCase& c : cases) {
        SectionLineCount whole;
        whole.scanTo(c.bytes);
        EXPECT_EQ(whole.count(), c.sections) << c.name;
        // The second call gets all the bytes again, not just the rest, so scanTo has to go on from
        // where the first call stopped. The cuts include both ends and the place between CR and
        // LF, where a line end must not be taken twice.
        for (qsizetype cut = 0; cut <= c.bytes.size(); ++cut) {
            SectionLineCount pieces;
            pieces.scanTo(QByteArrayView(c.bytes).first(cut));
            pieces.scanTo(c.bytes);
            EXPECT_EQ(pieces.count(), c.sections) << c.name << ", cut at " << cut;
        }
    }
}

class OversizedFile : public testing::Test {
  protected:
    OversizedFile() { data.resetStoreToBlank(); }
    // WriteOnly empties an existing file, so a second write replaces the first. The file is closed
    // when the function returns, before a load opens it.
    QString write(const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The marker stands for a load without an error, so one comparison covers both outcomes.
    QString errorTextOfLoad() {
        try {
            readQuestionFile(data, path, view);
        } catch (const platform::Error& error) {
            return error.text();
        }
        return QStringLiteral("<no error>");
    }
    static QByteArray sections(int count) {
        QByteArray bytes = headerOf(count);
        for (int number = 1; number <= count; ++number) bytes += sectionOf(number);
        return bytes;
    }

    // Must stay before path, whose initializer uses it: members are initialized in the order of
    // their declaration.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("fragen.txt"));
    QuestionData data;
    RecordingLoadView view;
};

TEST_F(OversizedFile, ASizeNoQuestionFileCanHaveIsRefusedUnread) {
    // A sparse file: the refusal must come from the size alone, or the test reads 128 MB.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kLargestQuestionFileBytes + 1));
    file.close();
    EXPECT_EQ(errorTextOfLoad(),
              u"Die Fragendatei ist 128 MB groß; eine Fragendatei mit höchstens 10000 Fragen hat "
              u"höchstens 128 MB.");
    EXPECT_EQ(view.all(), "");
    EXPECT_EQ(data.questionStore.at(1), blankQuestion());
}

TEST_F(OversizedFile, MoreSectionsThanTheStoreHoldsAreRefused) {
    write(sections(10000));
    EXPECT_EQ(errorTextOfLoad(), u"<no error>");
    EXPECT_EQ(data.questionCount, 10000);

    // The first load left its questions, count and view calls behind; the checks below would
    // otherwise see those.
    data.resetStoreToBlank();
    data.questionCount = 0;
    view.calls.clear();
    // The header still says 10000, so the refusal has to come from counting the section lines, not
    // from the "Fragen=" value.
    write(sections(10000) + sectionOf(1));
    EXPECT_EQ(errorTextOfLoad(),
              u"Die Fragendatei enthält mehr als 10000 Fragen; erlaubt sind 0 "
              u"bis 10000.");
    EXPECT_EQ(view.all(), "");
    EXPECT_EQ(data.questionCount, 0);
}

}  // namespace
