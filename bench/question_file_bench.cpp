// The question file's readers and writer on a file of 10000 questions (about 3 MB), beside
// the floor of only splitting it into lines and a plain std::getline parser.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "bench_questions.h"
#include "platform/atomic_writer.h"
#include "platform/line_reader.h"
#include "questions/question_data.h"
#include "questions/question_file_reader.h"
#include "questions/question_file_writer.h"
#include "questions/question_import.h"
#include "questions/question_load_view.h"
#include "support/silent_load_view.h"

namespace {

using bench::kQuestions;
using bench::questionFile;

using test_support::SilentLoadView;

// Measures reading, importing, writing and saving the same large question file, with simpler loops
// beside them as yardsticks. The reading benchmarks take their bytes from questionFile and build a
// new reader for each iteration, since a reader is used up at the end of the file. The writing
// ones fill a store once, before timing starts. Each reports bytes per second, so their
// throughputs can be compared directly, and results that nothing else uses go through
// DoNotOptimize so that the work is not removed.
void BM_Baseline_SplitRawLines(benchmark::State& state) {
    const QByteArray& content = questionFile();
    for (auto _ : state) {
        platform::LineReader reader(content);
        qsizetype lines = 0;
        while (!reader.atEnd()) {
            benchmark::DoNotOptimize(reader.readRawLine());
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(BM_Baseline_SplitRawLines)->Unit(benchmark::kMillisecond);

// Differs from the raw split only in calling readLine instead of readRawLine and in not counting
// lines, so the gap between the two is roughly the price of decoded lines.
void BM_Floor_SplitDecodedLines(benchmark::State& state) {
    const QByteArray& content = questionFile();
    for (auto _ : state) {
        platform::LineReader reader(content);
        while (!reader.atEnd()) benchmark::DoNotOptimize(reader.readLine());
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(BM_Floor_SplitDecodedLines)->Unit(benchmark::kMillisecond);

// What a first attempt would do: getline, split at "=", a record of standard strings.
struct PlainRecord {
    std::string fz1, fz2, fz3;
    int min = 0, max = 0;
    std::array<std::string, 4> answers;
};

void BM_Baseline_GetlineParser(benchmark::State& state) {
    const std::string content(questionFile().constData(), questionFile().size());
    // One slot more than there are questions lets the section number serve as the index; slot 0
    // stays unused. The records live across iterations, so their strings can reuse memory they
    // already have.
    std::vector<PlainRecord> records(kQuestions + 1);
    for (auto _ : state) {
        std::istringstream in(content);
        std::string line;
        int current = 0;
        while (std::getline(in, line)) {
            // getline removes the "\n" but leaves the "\r" of a Windows line end, which would
            // otherwise end up in the values and make blank lines look filled.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            if (line.front() == '[') {
                // atoi starts behind the bracket and stops at the closing one, so "[42]" gives 42.
                // Text without a number gives 0, and the range check below then skips that
                // section's lines.
                current = std::atoi(line.c_str() + 1);
                continue;
            }
            const std::size_t equals = line.find('=');
            // Also skips what stands before the first section, while current is still 0, and keeps
            // the index into records within its bounds.
            if (equals == std::string::npos || current < 1 || current > kQuestions) continue;
            const std::string key = line.substr(0, equals);
            std::string value = line.substr(equals + 1);
            PlainRecord& record = records[current];
            if (key == "FZ1")
                record.fz1 = value;
            else if (key == "FZ2")
                record.fz2 = value;
            else if (key == "FZ3")
                record.fz3 = value;
            else if (key == "Min")
                record.min = std::stoi(value);
            else if (key == "Max")
                record.max = std::stoi(value);
            else if (key.rfind("Antwort_", 0) == 0)
                record.answers[key.back() - '1'] = value;
        }
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(content.size()));
}
BENCHMARK(BM_Baseline_GetlineParser)->Unit(benchmark::kMillisecond);

// Every load starts from blank questions, as the program's loads do. The load decodes a
// question's texts when its record is first reached; ReachAll reaches every record once after
// it, so the deferred cost shows too.
enum class AfterLoad { Nothing, ReachAll };

void runMainReader(benchmark::State& state, AfterLoad after) {
    const QByteArray& content = questionFile();
    auto data = std::make_unique<QuestionData>();
    SilentLoadView view;
    for (auto _ : state) {
        // The reset is inside the timed loop, so its cost counts towards each load.
        data->resetStoreToBlank();
        platform::LineReader reader(content);
        readQuestions(*data, reader, view);
        // The condition tests the mode first, so with Nothing the body is never entered and no
        // record is reached during the timing.
        for (int position = 1; after == AfterLoad::ReachAll && position <= data->questionCount;
             ++position) {
            benchmark::DoNotOptimize(data->questionStore.at(position).Antwort[4].size());
        }
    }
    // Checks the outcome once after the loop, because a load that read nothing would otherwise
    // look very fast. The text of the last question shows that the load got to the end of the
    // file.
    if (data->remainingCount == 0 || data->questionStore.at(kQuestions).FZ1.isEmpty()) {
        state.SkipWithError("nothing loaded");
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}

void BM_MainReader(benchmark::State& state) {
    runMainReader(state, AfterLoad::Nothing);
}
BENCHMARK(BM_MainReader)->Unit(benchmark::kMillisecond);

void BM_MainReaderThenReachAll(benchmark::State& state) {
    runMainReader(state, AfterLoad::ReachAll);
}
BENCHMARK(BM_MainReaderThenReachAll)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State& state) {
    const QByteArray& content = questionFile();
    auto data = std::make_unique<QuestionData>();
    for (auto _ : state) {
        // Sets the count back so that each import starts from the same place; the check after the
        // loop expects exactly one file's worth of questions, however many iterations ran.
        data->questionCount = 0;
        platform::LineReader reader(content);
        ImportQuestions(*data, reader);
    }
    if (data->questionCount != kQuestions) state.SkipWithError("import count differs");
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

void BM_Writer_ToMemory(benchmark::State& state) {
    auto data = std::make_unique<QuestionData>();
    bench::fillStore(*data);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = writeQuestions(*data);
        // The size is taken from the written bytes themselves; it is the same in each iteration
        // because the store does not change.
        size = bytes.size();
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_Writer_ToMemory)->Unit(benchmark::kMillisecond);

// The same bytes produced in one call: a single copy of the finished buffer.
void BM_Baseline_CopyBytesOnce(benchmark::State& state) {
    const QByteArray& content = questionFile();
    for (auto _ : state) {
        // Building from pointer and length forces a real copy. Copying the QByteArray itself would
        // only share its buffer and measure next to nothing.
        QByteArray copy(content.constData(), content.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(BM_Baseline_CopyBytesOnce)->Unit(benchmark::kMillisecond);

void BM_SaveQuestionFile(benchmark::State& state) {
    auto data = std::make_unique<QuestionData>();
    bench::fillStore(*data);
    // The folder and its contents are deleted when this object is destroyed, so it must outlive
    // the loop. After the first iteration each save replaces an existing file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fragen.txt"));
    for (auto _ : state) saveQuestionFile(*data, path);
    state.SetBytesProcessed(state.iterations() * questionFile().size());
}
BENCHMARK(BM_SaveQuestionFile)->Unit(benchmark::kMillisecond);

// The same bytes written to the same kind of file in one call.
void BM_Baseline_SaveBytesOnce(benchmark::State& state) {
    const QByteArray& content = questionFile();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fragen.txt"));
    // Here the bytes are ready before the timing starts, so the distance to BM_SaveQuestionFile
    // shows what producing them from the store adds.
    for (auto _ : state) platform::saveFileAtomically(path, content);
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(BM_Baseline_SaveBytesOnce)->Unit(benchmark::kMillisecond);

}  // namespace
