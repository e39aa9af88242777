// Replays the checker fuzzer's corpus: on every file the checker must agree with the game's
// reader about whether the load stops with a message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../recording_load_view.h"
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "questions/check/question_file_check.h"
#include "questions/question_file_reader.h"

namespace {

bool readerStops(const QByteArray& content) {
    static QuestionData data;  // one store for all files, as the fuzzer has
    data.resetStoreToBlank();
    data.questionCount = 0;
    data.workQuestion = data.blankQuestion;
    question_test::RecordingLoadView view;
    platform::LineReader reader(content);
    try {
        readQuestions(data, reader, view);
    } catch (const platform::Error&) {
        return true;
    }
    return view.outcome().find("error:") != std::string::npos;
}

TEST(CheckCorpusReplay, CheckerAgreesWithTheReaderOnEveryCorpusFile) {
    const QDir corpus(QStringLiteral(KWISLARO_SOURCE_DIR "/fuzz/corpus/question_check"));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << "no corpus found";
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray content = file.readAll();
        const questions::check::CheckReport report = questions::check::checkQuestionFile(content);
        EXPECT_EQ(report.gameReportsError, readerStops(content)) << name.toStdString();
        if (report.gameReportsError) {
            EXPECT_TRUE(questions::check::hasErrors(report.findings)) << name.toStdString();
        }
    }
}

}  // namespace
