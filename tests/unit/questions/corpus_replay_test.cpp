// Replays every file of the fuzzers' corpus through both readers, so what the fuzzers once
// found stays fixed in ordinary builds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/errors.h"
#include "platform/line_reader.h"
#include "questions/question_file_reader.h"
#include "questions/question_file_writer.h"
#include "questions/question_import.h"
#include "recording_load_view.h"

namespace {

QStringList corpusFiles() {
    const QDir corpus(QStringLiteral(KWISLARO_SOURCE_DIR "/fuzz/corpus/question_file"));
    QStringList files;
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
        files << corpus.filePath(name);
    }
    return files;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void expectSoundCounts(const QuestionData& data, const QString& path) {
    EXPECT_GE(data.questionCount, 0) << path.toStdString();
    EXPECT_LE(data.questionCount, 10000) << path.toStdString();
    EXPECT_LE(data.remainingCount, data.questionCount) << path.toStdString();
}

TEST(CorpusReplay, BothReadersTakeEveryCorpusFile) {
    const QStringList files = corpusFiles();
    ASSERT_FALSE(files.isEmpty()) << "no corpus found";
    QuestionData data;
    question_test::RecordingLoadView view;
    for (const QString& path : files) {
        const QByteArray content = contentOf(path);
        data.questionCount = 0;
        data.remainingCount = 0;
        try {
            platform::LineReader reader(content);
            readQuestions(data, reader, view);
            platform::LineReader written(writeQuestions(data));
            readQuestions(data, written, view);
        } catch (const platform::Error&) {
        }
        expectSoundCounts(data, path);
        for (const std::int32_t start : {0, 9998}) {
            data.questionCount = start;
            data.remainingCount = 0;
            try {
                platform::LineReader reader(content);
                EXPECT_TRUE(ImportQuestions(data, reader).opened);
            } catch (const platform::Error&) {
            }
            expectSoundCounts(data, path);
        }
    }
}

}  // namespace
