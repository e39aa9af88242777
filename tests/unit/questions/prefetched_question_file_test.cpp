/*
 * Checks that taking over a PrefetchedQuestionFile ends in the same state as calling
 * readQuestionFile on the same path. Both loads run through resultOf, which gathers the loaded
 * data, the recorded view calls and the error text into one LoadResult, so loads that fail are
 * compared as well. A test writes the file before it constructs the prefetch, which gets its path
 * at construction. The remaining tests pin when takeInto must return false and leave the load to
 * the reader.
 */
#include "questions/prefetched_question_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/errors.h"
#include "questions/question_file_reader.h"
#include "recording_load_view.h"

namespace {

using namespace Qt::StringLiterals;
using question_test::fileOf;
using question_test::headerOf;
using question_test::RecordingLoadView;
using question_test::sectionOf;

// What a load leaves behind: the data the reader writes, what it showed, what it threw.
struct LoadResult {
    std::vector<Frage> store;
    Frage workQuestion;
    std::int32_t questionCount = 0;
    std::int32_t remainingCount = 0;
    QString topic;
    QString author;
    platform::TextEncoding encoding{};
    QStringList shown;
    QString thrown;
    // Compares every member, so a field added here takes part in the comparison as soon as
    // resultOf fills it.
    bool operator==(const LoadResult&) const = default;
};

// Runs a load on a blank store. The fields are copied after the catch, so a load that threw is
// judged by what it had already written, too. An exception that is not a platform::Error passes
// through and fails the test.
template <typename Load>
LoadResult resultOf(Load load) {
    QuestionData data;
    data.resetStoreToBlank();
    RecordingLoadView view;
    LoadResult result;
    try {
        load(data, view);
    } catch (const platform::Error& error) {
        result.thrown = error.text();
    }
    // The valid sections in the cases have numbers up to 3, so positions 4 and 5 also show whether
    // a load touched entries it had no section for.
    for (int position = 1; position <= 5; ++position) {
        result.store.push_back(data.questionStore.at(position));
    }
    result.workQuestion = data.workQuestion;
    result.questionCount = data.questionCount;
    result.remainingCount = data.remainingCount;
    result.topic = data.topic;
    result.author = data.author;
    result.encoding = data.questionFileEncoding;
    result.shown = view.calls;
    return result;
}

class PrefetchedFile : public testing::Test {
  protected:
    QString write(const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // Must stay declared before path, whose initializer calls folder.filePath; members are
    // initialized in declaration order.
    QTemporaryDir folder;
    QString path = folder.filePath(u"fragen.txt"_s);
};

struct FileCase {
    const char* name;
    QByteArray bytes;
};

// Taken over, a read begun ahead leaves exactly what reading the file then would have left,
// on every way a load can end.
TEST_F(PrefetchedFile, LeavesWhatAReadWouldHaveLeft) {
    const FileCase cases[] = {
        {"whole", headerOf(3) + sectionOf(1) + sectionOf(3, "Dritte") + sectionOf(2, "Zweite")},
        {"utf-8", headerOf(1) + sectionOf(1, "Käse für 5 €")},
        {"faulty marker",
         headerOf(2) + sectionOf(1) + fileOf({"[2]", "FZ1=x", "Min=0", "Max=100", "Antwort_1=2a"})},
        {"no integer", headerOf(2) + sectionOf(1) + sectionOf(2, "Zweite", "viel")},
        {"no integer first", headerOf(2) + sectionOf(1, "Erste", "viel")},
        {"count too large", headerOf(20000) + sectionOf(1)},
        {"no section", headerOf(2) + fileOf({"FZ1=lose"})},
        {"number outside", headerOf(2) + sectionOf(1) + sectionOf(10001)},
    };
    for (const FileCase& file : cases) {
        write(file.bytes);
        const LoadResult read = resultOf([&](QuestionData& data, QuestionLoadView& view) {
            readQuestionFile(data, path, view);
        });
        PrefetchedQuestionFile prefetched(path);
        bool taken = false;
        const LoadResult takenOver = resultOf([&](QuestionData& data, QuestionLoadView& view) {
            // A load that throws was taken over too.
            taken = true;
            taken = prefetched.takeInto(data, path, view);
        });
        EXPECT_TRUE(taken) << file.name;
        EXPECT_TRUE(takenOver == read)
            << file.name << ": " << takenOver.shown.join(u", "_s).toStdString() << " / "
            << read.shown.join(u", "_s).toStdString();
    }
}

// Anything that could make the result differ from a read now leaves the load to the reader.
TEST_F(PrefetchedFile, IsRefusedWhenTheFileOrTheStateIsNoLongerWhatItReadFrom) {
    write(headerOf(1) + sectionOf(1));
    // True if takeInto declined. The change comes after finishRead, so the prefetch has its result
    // before the file or the data differs. A refusal must also leave no trace: no view call and no
    // question count, since the reader would start from this data.
    const auto refused = [&](auto change, const QString& fileName) {
        PrefetchedQuestionFile prefetched(path);
        prefetched.finishRead();
        QuestionData data;
        data.resetStoreToBlank();
        change(data);
        RecordingLoadView view;
        const bool taken = prefetched.takeInto(data, fileName, view);
        EXPECT_TRUE(view.calls.isEmpty());
        EXPECT_EQ(data.questionCount, 0);
        return !taken;
    };
    const auto nothing = [](QuestionData&) {};
    EXPECT_TRUE(
        refused([&](QuestionData&) { write(headerOf(2) + sectionOf(1) + sectionOf(2)); }, path));
    // From here on the file on disk holds two sections, left by the case before; each call builds
    // a new prefetch from it, so only the changed data or name can cause the refusal.
    EXPECT_TRUE(refused([](QuestionData& data) { data.topic = u"schon da"_s; }, path));
    EXPECT_TRUE(refused([](QuestionData& data) { data.workQuestion.Nr = 7; }, path));
    EXPECT_TRUE(refused(nothing, folder.filePath(u"andere.txt"_s)));
    QFile::remove(path);
    // The file is already gone when this prefetch is constructed, so a prefetch that found nothing
    // to read is refused rather than throwing.
    EXPECT_TRUE(refused(nothing, path));
}

// The second attempt gets fresh blank data and an unchanged file, so its refusal can only come
// from the prefetch having been used up.
TEST_F(PrefetchedFile, IsTakenOnlyOnce) {
    write(headerOf(1) + sectionOf(1));
    PrefetchedQuestionFile prefetched(path);
    QuestionData data;
    data.resetStoreToBlank();
    RecordingLoadView view;
    EXPECT_TRUE(prefetched.takeInto(data, path, view));
    QuestionData again;
    again.resetStoreToBlank();
    EXPECT_FALSE(prefetched.takeInto(again, path, view));
}

}  // namespace
