// The game window full screen on a 1920 x 1080 projector: a [Frage] click and a tick of the
// pointer's ride, each through the dispatcher, the push to the widgets and the flushed frame
// of the scaled window. Compare with BM_FrageClickInTheWindow of the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>

#include "forms/ladder_layout.h"
#include "platform/scripted/scripted_services.h"
#include "platform/user_actions.h"
#include "ui/application.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop_view.h"
#include "ui/qt/scaled_client_view.h"

namespace {

constexpr int kQuestions = 10000;

// Before main, so whichever benchmark makes the application, its one screen is a projector.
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

QApplication& application() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *existing;
    }
    static int argc = 1;
    static char name[] = "kwislaro-bench";
    static char* argv[] = {name, nullptr};
    static QApplication made(argc, argv);
    return made;
}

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

// The whole program, full screen by the V switch, over a store of questions that all fit
// the first level.
struct FullScreenProgram {
    FullScreenProgram() {
        services.arguments = {QStringLiteral("/Dfehlt.txt"), QStringLiteral("/V")};
        view = std::make_unique<ui::qt::QtDesktopView>(program.desktop);
        program.start();
        QuestionData& questions = program.program.questions;
        questions.questionCount = kQuestions;
        for (int i = 1; i <= kQuestions; ++i) {
            Frage& question = questions.questionStore.at(i);
            question.FZ1 = QStringLiteral("Frage %1: Welcher See grenzt an drei Länder?").arg(i);
            question.Min = 0;
            question.Max = 500000;
            question.Antwort[1] = QStringLiteral("1Der Bodensee");
            question.Antwort[2] = QStringLiteral("0Der Gardasee\r\nin Italien");
            question.Antwort[3] = QStringLiteral("0Der Chiemsee");
            question.Antwort[4] = QStringLiteral("0Der Müritzsee");
            question.Used = false;
        }
        if (ui::qt::FormWindow* window = view->window(QStringLiteral("Form1"))) {
            window->scaledView().viewport()->installEventFilter(&counter);
        }
        // The first frames at full size fit the pictures to the screen once.
        QCoreApplication::processEvents();
    }
    // Runs the event loop until the view has painted the frame the last event changed.
    void flushFrame() {
        const int before = counter.frames;
        for (int round = 0; round < 8 && counter.frames == before; ++round) {
            QCoreApplication::processEvents();
        }
    }
    bool fillsTheScreen() const {
        const ui::qt::FormWindow* window = view->window(QStringLiteral("Form1"));
        return window && window->isFullScreen() && window->width() == 1920;
    }

    QApplication& qt = application();
    platform::scripted::ScriptedServices services;
    Application program{services};
    std::unique_ptr<ui::qt::QtDesktopView> view;
    FrameCounter counter;
};

void BM_FrageClickFullScreen1080(benchmark::State& state) {
    FullScreenProgram bench;
    if (!bench.fillsTheScreen()) state.SkipWithError("no full screen of 1920 x 1080");
    platform::Control& frage = bench.program.form1.form[QStringLiteral("Button_Frage")];
    frage.visible = true;
    QuestionData& questions = bench.program.program.questions;
    for (auto _ : state) {
        bench.program.program.game.questionOpen = false;
        bench.program.desktop.dispatch([&frage] { platform::clickControl(frage); });
        bench.flushFrame();
        questions.questionStore.at(questions.workQuestion.Nr).Used = false;
    }
}
BENCHMARK(BM_FrageClickFullScreen1080)->Unit(benchmark::kMicrosecond);

// One 40 ms tick of the level pointer on its way up the ladder.
void BM_PointerTickFullScreen1080(benchmark::State& state) {
    FullScreenProgram bench;
    if (!bench.fillsTheScreen()) state.SkipWithError("no full screen of 1920 x 1080");
    platform::Form& window = bench.program.form1.form;
    platform::Control& pointer = window[QStringLiteral("Gewinnzeiger")];
    platform::Control& timer = window[QStringLiteral("Timer1")];
    GameState& game = bench.program.program.game;
    pointer.visible = true;
    game.pointerTarget = ladderRow(15);
    for (auto _ : state) {
        // Back to the bottom before it arrives: the ride never ends.
        if (pointer.top <= ladderRow(14)) pointer.top = ladderRow(0);
        bench.program.desktop.dispatch(timer.onTimer);
        bench.flushFrame();
    }
}
BENCHMARK(BM_PointerTickFullScreen1080)->Unit(benchmark::kMicrosecond);

}  // namespace
