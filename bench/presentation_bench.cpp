// The game window full screen on a 1920 x 1080 projector: a [Frage] click and a tick of the
// pointer's ride, each through the dispatcher, the push to the widgets and the painted frame
// of the scaled window. Compare with BM_FrageClickInTheWindow of the same run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "forms/ladder_layout.h"
#include "ui/qt/form_window.h"
#include "ui/qt/scaled_client_view.h"
#include "window_harness.h"

namespace {

// Before main, so whichever benchmark makes the application, its one screen is a projector;
// the windows of the other benchmarks keep their design size on it.
const bool kProjectorScreen = [] {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return false;
    const QString config = QDir::temp().filePath(QStringLiteral("kwislaro-bench-screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(R"({"screens": [{"name": "projector", "x": 0, "y": 0, "width": 1920,
                    "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}();

// Counts the frames the scaled view paints.
class FrameCounter : public QObject {
  public:
    int frames = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++frames;
        return false;
    }
};

// The whole program full screen by the V switch, over the harness's 10000 questions.
struct FullScreenProgram {
    FullScreenProgram() {
        if (ui::qt::FormWindow* window = harness.view->window(QStringLiteral("Form1"))) {
            window->scaledView().viewport()->installEventFilter(&counter);
            fillsTheScreen = window->isFullScreen() && window->width() == 1920;
        }
        // The first frames at full size fit the pictures to the screen once.
        bench::WindowHarness::flushFrame();
    }
    // Runs the event loop until the view has painted the frame the last event changed.
    void awaitFrame(int framesBefore) {
        for (int round = 0; round < 8 && counter.frames == framesBefore; ++round) {
            QCoreApplication::processEvents();
        }
    }

    bench::WindowHarness harness{{QStringLiteral("/V")}};
    FrameCounter counter;
    bool fillsTheScreen = false;
};

void BM_FrageClickFullScreen1080(benchmark::State& state) {
    FullScreenProgram bench;
    if (!bench.fillsTheScreen) state.SkipWithError("no full screen of 1920 x 1080");
    for (auto _ : state) {
        const int before = bench.counter.frames;
        bench.harness.frageRound();
        bench.awaitFrame(before);
    }
}
BENCHMARK(BM_FrageClickFullScreen1080)->Unit(benchmark::kMicrosecond);

// [Noch einmal] after a game that ended with the winnings taken, until the view has painted
// the new game's frame. Each round plays the question and the end untimed.
void BM_NochEinmalFullScreen1080(benchmark::State& state) {
    FullScreenProgram bench;
    if (!bench.fillsTheScreen) state.SkipWithError("no full screen of 1920 x 1080");
    bench::WindowHarness& harness = bench.harness;
    platform::Form& window = harness.game();
    platform::Control& stop = window[QStringLiteral("Button_aufhoeren")];
    platform::Control& again = window[QStringLiteral("Button_nochmal")];
    for (auto _ : state) {
        state.PauseTiming();
        harness.application->program.game.gamesLeft = 2;
        harness.frageRound();
        harness.click(stop);
        bench.awaitFrame(bench.counter.frames);
        if (!again.visible) state.SkipWithError("the game did not end");
        state.ResumeTiming();
        const int before = bench.counter.frames;
        harness.click(again);
        bench.awaitFrame(before);
    }
}
BENCHMARK(BM_NochEinmalFullScreen1080)->Unit(benchmark::kMicrosecond);

// One 40 ms tick of the level pointer on its way up the ladder.
void BM_PointerTickFullScreen1080(benchmark::State& state) {
    FullScreenProgram bench;
    if (!bench.fillsTheScreen) state.SkipWithError("no full screen of 1920 x 1080");
    platform::Form& window = bench.harness.game();
    platform::Control& pointer = window[QStringLiteral("Gewinnzeiger")];
    platform::Control& timer = window[QStringLiteral("Timer1")];
    pointer.visible = true;
    bench.harness.application->program.game.pointerTarget = ladderRow(15);
    for (auto _ : state) {
        // Back to the bottom before it arrives: the ride never ends.
        if (pointer.top <= ladderRow(14)) pointer.top = ladderRow(0);
        const int before = bench.counter.frames;
        bench.harness.application->desktop.dispatch(timer.onTimer);
        bench::WindowHarness::flushFrame();
        bench.awaitFrame(before);
    }
}
BENCHMARK(BM_PointerTickFullScreen1080)->Unit(benchmark::kMicrosecond);

}  // namespace
