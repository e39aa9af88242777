// The question store beside its floors at 10000 questions: decoding the texts, the file
// tool's check and opening the designer.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <vector>

#include "bench_questions.h"
#include "check_command.h"
#include "platform/line_reader.h"
#include "platform/text_codec.h"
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

}  // namespace
