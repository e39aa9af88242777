// Replays the exchange fuzzers' corpus, so what they once found stays fixed in ordinary builds:
// every file reads without harm, and what was taken is read back the same after writing.
#include <gtest/gtest.h>

#include <QDir>

#include "questions/exchange/aiken_format.h"
#include "questions/exchange/gift_format.h"
#include "questions/exchange/learning_platform_xml.h"

namespace {

struct Format {
    const char* corpus;
    exchange::ImportedQuestions (*read)(const QByteArray&);
    exchange::ExportedQuestions (*write)(const exchange::QuestionSet&);
    // False where writing need not bring back every field of a question; then just the number of
    // questions is compared.
    bool keepsEverything;
};

// A file that cannot be opened reads as empty, which the readers then get as ordinary input.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ExchangeCorpusReplay, EveryReaderTakesItsCorpus) {
    const Format formats[] = {
        {"gift", exchange::readGift, exchange::writeGift, true},
        {"learning_platform_xml", exchange::readLearningPlatformXml,
         exchange::writeLearningPlatformXml, true},
        {"aiken", exchange::readAiken, exchange::writeAiken, false},
    };
    for (const Format& format : formats) {
        const QDir corpus(QStringLiteral(KWISLARO_SOURCE_DIR "/fuzz/corpus/") +
                          QLatin1String(format.corpus));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        // A missing or empty folder would let the loop below pass without having tested anything.
        ASSERT_FALSE(names.isEmpty()) << format.corpus;
        for (const QString& name : names) {
            const exchange::ImportedQuestions read = format.read(contentOf(corpus.filePath(name)));
            // The second reading is compared with the first, not with the bytes of the corpus
            // file: that file may hold questions the reader skips or a layout the writer does not
            // use.
            const exchange::ImportedQuestions back = format.read(format.write(read.set).bytes);
            // Sizes are asserted first and end the test at the first file that loses or gains a
            // question, with its name in the message.
            ASSERT_EQ(back.set.questions.size(), read.set.questions.size()) << name.toStdString();
            if (format.keepsEverything) {
                EXPECT_TRUE(back.set.questions == read.set.questions) << name.toStdString();
            }
        }
    }
}

}  // namespace
