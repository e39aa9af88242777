// Replays the corpus of every fuzzer that reads outside input other than question files
// through the fuzzer's own harness, so what the fuzzers once found stays fixed in ordinary
// builds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "../../../fuzz/harness/best_list_file_harness.h"
#include "../../../fuzz/harness/class_message_harness.h"
#include "../../../fuzz/harness/command_line_harness.h"
#include "../../../fuzz/harness/language_file_harness.h"
#include "../../../fuzz/harness/question_round_trip_harness.h"

namespace {

using Harness = std::function<QString(const std::uint8_t*, std::size_t)>;

// A harness returns an empty text when all is well and a description of the fault otherwise. An
// empty or missing corpus directory fails the test, since a loop over no files would pass without
// checking anything. A file with a fault does not stop the replay of those after it.
void replayCorpus(const char* name, const Harness& harness) {
    const QDir corpus(QStringLiteral(KWISLARO_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(name));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus for " << name;
    for (const QString& file : files) {
        QFile input(corpus.filePath(file));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        const QByteArray bytes = input.readAll();
        const QString fault =
            harness(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
        EXPECT_TRUE(fault.isEmpty())
            << name << "/" << file.toStdString() << ": " << fault.toStdString();
    }
}

TEST(FuzzCorpusReplay, LanguageFile) {
    replayCorpus("language_file", fuzz_support::runLanguageFile);
}

TEST(FuzzCorpusReplay, BestListFile) {
    replayCorpus("best_list_file", fuzz_support::runBestListFile);
}

TEST(FuzzCorpusReplay, CommandLine) {
    replayCorpus("command_line", fuzz_support::runCommandLine);
}

TEST(FuzzCorpusReplay, QuestionRoundTrip) {
    // The lambda is needed because the function has a third parameter, and its default value is
    // lost when a function is stored as a Harness.
    replayCorpus("question_round_trip", [](const std::uint8_t* data, std::size_t size) {
        return fuzz_support::runQuestionRoundTrip(data, size);
    });
}

// The round trip compares only stores that fit the file; this one does, and reads back.
TEST(FuzzCorpusReplay, RoundTripOfAStoreThatFitsIsChecked) {
    // Each text is a length byte, a byte of 1 and then its characters. "abc" is a separate literal
    // because its letters would otherwise be read as more digits of the hex escape. Zero bytes are
    // added as characters, since a NUL would end a literal.
    QByteArray input;
    input += char(0);  // Windows-1252
    input += char(5) + QByteArray("\x01") + "Tiere" + char(4) + '\x01' + "Anna" + char(0);
    for (int field = 0; field < 3; ++field) input += QByteArray("\x03\x01") + "abc";
    input += QByteArray(2, '\0');
    for (int k = 0; k < 4; ++k) input += QByteArray("\x02\x01") + "ja" + '\0';
    // An empty result alone proves little, because the harness also returns it for a store it does
    // not compare. The flag shows that the comparison took place.
    bool compared = false;
    EXPECT_EQ(
        fuzz_support::runQuestionRoundTrip(reinterpret_cast<const std::uint8_t*>(input.constData()),
                                           input.size(), &compared),
        QString());
    EXPECT_TRUE(compared);
}

TEST(FuzzCorpusReplay, ClassMessages) {
    replayCorpus("class_message", fuzz_support::runClassMessages);
}

}  // namespace
