// Replays every file of the fuzzers' corpus through both readers, so what the fuzzers once
// found stays fixed in ordinary builds: whatever a reader takes in, the writer must save so
// that the main reader gets the very same store back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/errors.h"
#include "platform/line_reader.h"
#include "questions/question_file_reader.h"
#include "questions/question_file_writer.h"
#include "questions/question_import.h"
#include "recording_load_view.h"

// Readable failures: a question as its fields.
void PrintTo(const Frage& question, std::ostream* out) {
    QStringList fields = {question.FZ1, question.FZ2, question.FZ3};
    fields << QString::number(question.Min) << QString::number(question.Max)
           << QString::number(question.Nr)
           << (question.Used ? QStringLiteral("used") : QStringLiteral("unused"));
    for (const QString& answer : question.Antwort) fields << answer;
    for (QString& field : fields) {
        field = u'"' + QString::fromLatin1(field.toUtf8().toPercentEncoding(" ")) + u'"';
    }
    *out << fields.join(u' ').toStdString();
}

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

// What the reader makes of a question the writer saved: it numbers the question after its
// section, an answer's trailing line breaks are trailing TABs in the file, trimmed away, and
// an amount without a 0 digit (no ladder amount) gives way to the blank question's.
Frage asReadBack(Frage question, int position) {
    const Frage blank = blankQuestion();
    question.Nr = position;
    if (!QString::number(question.Min).contains(u'0')) question.Min = blank.Min;
    if (!QString::number(question.Max).contains(u'0')) question.Max = blank.Max;
    for (QString& answer : question.Antwort) {
        while (answer.endsWith(u"\r\n")) answer.chop(2);
    }
    return question;
}

// Saves the store and loads the bytes into a fresh one, which must equal it.
void expectWrittenStoreReadsBack(QuestionData& data, const std::string& what) {
    const QByteArray bytes = writeQuestions(data);  // also turns answer TABs into line breaks
    QuestionData reread;
    question_test::RecordingLoadView view;
    platform::LineReader reader(bytes);
    ASSERT_NO_THROW(readQuestions(reread, reader, view)) << what;
    EXPECT_EQ(view.outcome().rfind("finish:", 0), 0u) << what << ": " << view.all();
    EXPECT_EQ(reread.topic, data.topic) << what;
    EXPECT_EQ(reread.author, data.author) << what;
    ASSERT_EQ(reread.questionCount, data.questionCount) << what;
    for (int position = 1; position <= data.questionCount; ++position) {
        EXPECT_EQ(reread.questionStore.at(position),
                  asReadBack(data.questionStore.at(position), position))
            << what << ", question " << position;
    }
}

// A load that no error stopped.
bool loads(QuestionData& data, const QByteArray& content) {
    question_test::RecordingLoadView view;
    try {
        platform::LineReader reader(content);
        readQuestions(data, reader, view);
    } catch (const platform::Error&) {
        return false;
    }
    return view.outcome().rfind("finish:", 0) == 0;
}

TEST(CorpusReplay, WhatTheMainReaderLoadsIsSavedAsItWasRead) {
    const QStringList files = corpusFiles();
    ASSERT_FALSE(files.isEmpty()) << "no corpus found";
    int loaded = 0;
    for (const QString& path : files) {
        QuestionData data;
        // A store without questions saves as a header only, which by design loads as an error.
        if (!loads(data, contentOf(path)) || data.questionCount == 0) continue;
        ++loaded;
        expectWrittenStoreReadsBack(data, path.toStdString());
    }
    EXPECT_GT(loaded, 0) << "no corpus file loads";
}

// The import takes any answer, the main reader only one marked right ("1") or wrong ("0").
bool everyAnswerMarked(const QuestionData& data) {
    for (int position = 1; position <= data.questionCount; ++position) {
        for (const QString& answer : data.questionStore.at(position).Antwort) {
            if (!answer.startsWith(u'0') && !answer.startsWith(u'1')) return false;
        }
    }
    return true;
}

TEST(CorpusReplay, WhatTheImportAddsIsSavedAsItWasRead) {
    int imported = 0;
    for (const QString& path : corpusFiles()) {
        QuestionData data;
        try {
            platform::LineReader reader(contentOf(path));
            ASSERT_TRUE(ImportQuestions(data, reader).opened) << path.toStdString();
        } catch (const platform::Error&) {
            continue;
        }
        if (data.questionCount > 0 && everyAnswerMarked(data)) {
            ++imported;
            expectWrittenStoreReadsBack(data, path.toStdString());
        }
    }
    EXPECT_GT(imported, 0) << "no corpus file imports";
}

// Next to the store's end most of a file finds no room; the import must stop there.
TEST(CorpusReplay, TheImportNearTheStoresEndKeepsWithinIt) {
    for (const QString& path : corpusFiles()) {
        QuestionData data;
        data.questionCount = QuestionTable::kSize - 2;
        try {
            platform::LineReader reader(contentOf(path));
            ImportQuestions(data, reader);
        } catch (const platform::Error&) {
        }
        EXPECT_LE(data.questionCount, QuestionTable::kSize) << path.toStdString();
    }
}

}  // namespace
