// The question store beside its floors at 10000 questions: decoding the texts, the file
// tool's check, opening the designer, and refusing a file larger than the format allows.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <vector>

#include "bench_questions.h"
#include "check_command.h"
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "platform/text_codec.h"
#include "questions/question_file_reader.h"
#include "support/silent_load_view.h"
#include "window_harness.h"

namespace {

using bench::questionFile;

// The bytes of every text of the file: what reaching all records decodes.
std::vector<QByteArrayView> textsOf(const QByteArray& content) {
    std::vector<QByteArrayView> texts;
    platform::LineReader reader(content);
    while (!reader.atEnd()) {
        const QByteArrayView line = reader.readRawLine();
        if (line.startsWith("FZ") || line.startsWith("Antwort_")) {
            texts.push_back(line.sliced(line.indexOf('=') + 1));
        }
    }
    return texts;
}

void BM_DecodeEveryText(benchmark::State& state) {
    const std::vector<QByteArrayView> texts = textsOf(questionFile());
    QString text;
    qsizetype bytes = 0;
    for (const QByteArrayView t : texts) bytes += t.size();
    for (auto _ : state) {
        for (const QByteArrayView t : texts) {
            platform::assignWindows1252(text, t);
            benchmark::DoNotOptimize(text.constData());
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_DecodeEveryText)->Unit(benchmark::kMillisecond);

// A file of its own in a folder of its own, for the benchmarks that read from disk.
struct FileOnDisk {
    explicit FileOnDisk(const QByteArray& bytes, const QString& name = QStringLiteral("fragen.txt"))
        : path(folder.filePath(name)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    QTemporaryDir folder;
    QString path;
};

void BM_Baseline_ReadFileBytes(benchmark::State& state) {
    const FileOnDisk file(questionFile());
    for (auto _ : state) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("unreadable");
        benchmark::DoNotOptimize(in.readAll().constData());
    }
    state.SetBytesProcessed(state.iterations() * questionFile().size());
}
BENCHMARK(BM_Baseline_ReadFileBytes)->Unit(benchmark::kMillisecond);

// `kwislaro-tool check` on the 10000-question file, its report written to memory.
void BM_ToolCheck10000(benchmark::State& state) {
    const FileOnDisk file(questionFile());
    for (auto _ : state) {
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        benchmark::DoNotOptimize(runCheckCommand({file.path}, out, err));
    }
    state.SetBytesProcessed(state.iterations() * questionFile().size());
}
BENCHMARK(BM_ToolCheck10000)->Unit(benchmark::kMillisecond);

// The click on "Fragendatei bearbeiten" until the designer's first frame is flushed, the
// file chosen in the dialog read by the designer; the designer is closed again untimed.
void runDesignerOpen(benchmark::State& state, const QByteArray& fileBytes) {
    bench::WindowHarness harness(fileBytes);
    for (auto _ : state) {
        harness.openDesigner();
        state.PauseTiming();
        if (!harness.designer().visible) state.SkipWithError("the designer did not open");
        harness.confirmNext();
        harness.click(harness.designer()[QStringLiteral("Beenden1")]);
        harness.services.answers.clear();
        state.ResumeTiming();
    }
}

void BM_DesignerOpen10000(benchmark::State& state) {
    runDesignerOpen(state, questionFile());
}
BENCHMARK(BM_DesignerOpen10000)->Unit(benchmark::kMillisecond);

// A file of one question.
const QByteArray& oneQuestionFile() {
    static const QByteArray content = [] {
        auto data = std::make_unique<QuestionData>();
        bench::fillStore(*data);
        data->questionCount = 1;
        return writeQuestions(*data);
    }();
    return content;
}

void BM_DesignerOpen1(benchmark::State& state) {
    runDesignerOpen(state, oneQuestionFile());
}
BENCHMARK(BM_DesignerOpen1)->Unit(benchmark::kMillisecond);

// A file of the given number of sections, numbered on: copies of the 10000-question file's
// first section, or sections of one-letter texts.
QString manySectionsFile(QTemporaryDir& folder, int sections, bool shortSections) {
    const QByteArray& content = questionFile();
    const qsizetype firstSection = content.indexOf("\r\n[1]\r\n") + 2;
    const QByteArray section =
        content.sliced(firstSection, content.indexOf("\r\n[2]\r\n") + 2 - firstSection);
    const QByteArray body =
        shortSections ? QByteArray(
                            "FZ1=a\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=100\r\nAntwort_1=1a\r\n"
                            "Antwort_2=0b\r\nAntwort_3=0c\r\nAntwort_4=0d\r\n\r\n")
                      : section.sliced(section.indexOf('\n') + 1);
    const QString path = folder.filePath(QStringLiteral("riesig.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return path;
    file.write(content.first(firstSection));
    QByteArray block;
    for (int number = 1; number <= sections; ++number) {
        block += '[' + QByteArray::number(number) + "]\r\n" + body;
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return path;
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The game's load of a file of 1000000 sections, refused: about 360 MB, or 70 MB of short
// sections, under the size that is refused unread. The peak resident memory of the whole
// process is reported; run one benchmark alone to read it.
void runRefusal(benchmark::State& state, bool shortSections) {
    QTemporaryDir folder;
    const QString path = manySectionsFile(folder, 1000000, shortSections);
    auto data = std::make_unique<QuestionData>();
    test_support::SilentLoadView view;
    const long before = peakResidentKilobytes();
    for (auto _ : state) {
        data->resetStoreToBlank();
        try {
            readQuestionFile(*data, path, view);
            state.SkipWithError("the file was not refused");
        } catch (const platform::Error&) {
        }
    }
    state.counters["peak_MB"] = static_cast<double>(peakResidentKilobytes()) / 1024.0;
    state.counters["peak_growth_MB"] =
        static_cast<double>(peakResidentKilobytes() - before) / 1024.0;
}

void BM_RefuseOversizedFile(benchmark::State& state) {
    runRefusal(state, false);
}
BENCHMARK(BM_RefuseOversizedFile)->Unit(benchmark::kMillisecond);

void BM_RefuseManyShortSections(benchmark::State& state) {
    runRefusal(state, true);
}
BENCHMARK(BM_RefuseManyShortSections)->Unit(benchmark::kMillisecond);

}  // namespace
