// Clicks in the real windows offscreen at 10000 questions, each through the desktop's
// dispatch, the property push and a flushed frame, beside the floors they are held to: the
// export's bytes written atomically, and a scan of the searched texts that allocates nothing.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "platform/atomic_writer.h"
#include "window_harness.h"

namespace {

using platform::MouseButton;

constexpr auto kMissingTerm = u"KEIN SOLCHER BEGRIFF";

std::unique_ptr<bench::WindowHarness> designerHarness() {
    auto harness = std::make_unique<bench::WindowHarness>();
    harness->openDesigner();
    return harness;
}

platform::Control& exportButton(bench::WindowHarness& harness) {
    return harness.designer()[QStringLiteral("Rich_export")];
}

void BM_FrageClickInTheWindow(benchmark::State& state) {
    bench::WindowHarness harness;
    for (auto _ : state) harness.frageRound();
}
BENCHMARK(BM_FrageClickInTheWindow)->Unit(benchmark::kMicrosecond);

// Back in the game window after one export to version 5: the clicks must not carry it.
void BM_FrageClickAfterRtfExport(benchmark::State& state) {
    auto harness = designerHarness();
    harness->click(exportButton(*harness));
    harness->confirmNext();
    harness->click(harness->designer()[QStringLiteral("Beenden1")]);
    if (!harness->game().visible) state.SkipWithError("the game window did not come back");
    for (auto _ : state) harness->frageRound();
}
BENCHMARK(BM_FrageClickAfterRtfExport)->Unit(benchmark::kMicrosecond);

void BM_ExportRtfInTheWindow(benchmark::State& state) {
    auto harness = designerHarness();
    harness->press(exportButton(*harness), MouseButton::Left);
    for (auto _ : state) harness->click(exportButton(*harness));
}
BENCHMARK(BM_ExportRtfInTheWindow)->Unit(benchmark::kMillisecond);

void BM_ExportCsvInTheWindow(benchmark::State& state) {
    auto harness = designerHarness();
    // The right button switches the export to the spreadsheet file.
    harness->press(exportButton(*harness), MouseButton::Right);
    for (auto _ : state) harness->click(exportButton(*harness));
}
BENCHMARK(BM_ExportCsvInTheWindow)->Unit(benchmark::kMillisecond);

// Speichern in the designer over its 10000 questions, unchanged since the file was read.
void BM_DesignerSave10000(benchmark::State& state) {
    auto harness = designerHarness();
    platform::Control& save = harness->designer()[QStringLiteral("Speichern1")];
    for (auto _ : state) harness->click(save);
}
BENCHMARK(BM_DesignerSave10000)->Unit(benchmark::kMillisecond);

// What a file action of the designer wrote, done once: the bytes its floor saves.
enum class FileAction { RtfExport, CsvExport, Save };

QByteArray bytesWrittenBy(FileAction action) {
    auto harness = designerHarness();
    QString written = harness->questionFilePath;
    if (action == FileAction::Save) {
        harness->click(harness->designer()[QStringLiteral("Speichern1")]);
    } else {
        const bool csv = action == FileAction::CsvExport;
        harness->press(exportButton(*harness), csv ? MouseButton::Right : MouseButton::Left);
        harness->click(exportButton(*harness));
        written.replace(QStringLiteral(".txt"),
                        csv ? QStringLiteral(".csv") : QStringLiteral(".rtf"));
    }
    QFile file(written);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same bytes as the action wrote, written as every save writes: write, fsync, rename.
void BM_Baseline_SaveBytesAtomically(benchmark::State& state, FileAction action) {
    const QByteArray bytes = bytesWrittenBy(action);
    if (bytes.isEmpty()) state.SkipWithError("the action wrote nothing");
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("fragen.bin"));
    for (auto _ : state) platform::saveFileAtomically(path, bytes);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK_CAPTURE(BM_Baseline_SaveBytesAtomically, Rtf, FileAction::RtfExport)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_SaveBytesAtomically, Csv, FileAction::CsvExport)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_SaveBytesAtomically, QuestionFile, FileAction::Save)
    ->Unit(benchmark::kMillisecond);

// A search for a term no question holds, from the first question to the last.
void BM_SearchMissInTheWindow(benchmark::State& state) {
    auto harness = designerHarness();
    platform::Control& field = harness->designer()[QStringLiteral("SuchBegriffE")];
    platform::Control& search = harness->designer()[QStringLiteral("Button_Suchen")];
    for (auto _ : state) {
        state.PauseTiming();
        harness->click(search);  // opens the field
        field.text = QString::fromUtf16(kMissingTerm);
        state.ResumeTiming();
        harness->click(search);
    }
}
BENCHMARK(BM_SearchMissInTheWindow)->Unit(benchmark::kMillisecond);

// Capitals as the designer's search compares them: a to z and the three umlauts.
char16_t upperGerman(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - u'a' + u'A');
    if (c == u'ä' || c == u'ö' || c == u'ü') return char16_t(c - 0x20);
    return c;
}

bool containsUpper(QStringView text, QStringView term) {
    const qsizetype last = text.size() - term.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype k = 0;
        while (k < term.size() && upperGerman(text[start + k].unicode()) == term[k]) ++k;
        if (k == term.size()) return true;
    }
    return false;
}

// The same 70000 texts scanned for the same term in capitals, without a single allocation.
void BM_Baseline_ScanTextsNoAlloc(benchmark::State& state) {
    auto data = std::make_unique<QuestionData>();
    bench::fillStore(*data);
    const QStringView term(kMissingTerm);
    for (auto _ : state) {
        int found = 0;
        for (int position = 1; position <= bench::kQuestions; ++position) {
            const Frage& question = data->questionStore.at(position);
            for (const QString* text : {&question.FZ1, &question.FZ2, &question.FZ3}) {
                found += containsUpper(*text, term) ? 1 : 0;
            }
            for (const QString& answer : question.Antwort) {
                found += containsUpper(answer, term) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Baseline_ScanTextsNoAlloc)->Unit(benchmark::kMillisecond);

}  // namespace
