// kwislaro-tool convert of the 10000-question file to the learning platform's formats, in
// process, beside the floor of reading the input and saving as many bytes as the output has.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "bench_questions.h"
#include "convert_command.h"
#include "platform/atomic_writer.h"

namespace {

// The question file in a folder of its own, and where a conversion writes.
struct ConvertFolder {
    explicit ConvertFolder(const QString& outputName) {
        input = QDir(folder.path()).filePath(QStringLiteral("fragen.txt"));
        output = QDir(folder.path()).filePath(outputName);
        QFile file(input);
        if (file.open(QIODevice::WriteOnly)) file.write(bench::questionFile());
    }
    // The tool's exit code; what it prints is dropped.
    int convert() {
        QString printed;
        QTextStream out(&printed);
        QTextStream err(&printed);
        return runConvertCommand({input, output}, out, err);
    }
    QTemporaryDir folder;
    QString input;
    QString output;
};

void runConversion(benchmark::State& state, const QString& outputName) {
    ConvertFolder files(outputName);
    for (auto _ : state) {
        if (files.convert() != 0) state.SkipWithError("the conversion failed");
    }
    state.SetBytesProcessed(state.iterations() * bench::questionFile().size());
}

void BM_ToolConvertGift10000(benchmark::State& state) {
    runConversion(state, QStringLiteral("fragen.gift"));
}
BENCHMARK(BM_ToolConvertGift10000)->Unit(benchmark::kMillisecond);

void BM_ToolConvertXml10000(benchmark::State& state) {
    runConversion(state, QStringLiteral("fragen.xml"));
}
BENCHMARK(BM_ToolConvertXml10000)->Unit(benchmark::kMillisecond);

// The input read whole, and bytes of the output's size saved as every save does.
void readAndSave(benchmark::State& state, const QString& outputName) {
    ConvertFolder files(outputName);
    files.convert();
    QFile converted(files.output);
    const qsizetype outputSize = converted.open(QIODevice::ReadOnly) ? converted.size() : 0;
    converted.close();
    if (outputSize == 0) state.SkipWithError("the conversion wrote nothing");
    const QByteArray outputBytes(outputSize, 'x');
    for (auto _ : state) {
        QFile file(files.input);
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("the input cannot be read");
        benchmark::DoNotOptimize(file.readAll());
        platform::saveFileAtomically(files.output, outputBytes);
    }
}

void BM_Baseline_ReadAndSaveBytes(benchmark::State& state, const char* outputName) {
    readAndSave(state, QString::fromLatin1(outputName));
}
BENCHMARK_CAPTURE(BM_Baseline_ReadAndSaveBytes, Gift, "fragen.gift")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_ReadAndSaveBytes, Xml, "fragen.xml")->Unit(benchmark::kMillisecond);

}  // namespace
