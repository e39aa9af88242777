// The game's draw and display on a full store of 10000 questions that all fit the first
// level (the longest candidate list there can be).
#include <benchmark/benchmark.h>

#include <memory>

#include "forms/form1_design.h"
#include "game/game_context.h"
#include "game/game_start.h"
#include "game/question_display.h"
#include "game/question_draw.h"
#include "platform/scripted/scripted_services.h"

namespace {

// Times the drawing of a question and its display separately, each on a GameBench of its own that
// bundles the store, state, settings, texts and controls behind one game context. The constructor
// starts a new game and then fills the store, so both benchmarks begin with every question unused.
// A display needs a question drawn before it.
constexpr int kQuestions = 10000;

void fillStore(QuestionData& data) {
    data.topic = QStringLiteral("Allgemeinwissen für die Klasse 7b");
    data.questionCount = kQuestions;
    for (int i = 1; i <= kQuestions; ++i) {
        Frage& question = data.questionStore.at(i);
        question.FZ1 =
            QStringLiteral("Frage %1: Welche der folgenden Aussagen über die Größe").arg(i);
        question.FZ2 = QStringLiteral("des Bodensees, der an drei Länder grenzt, trifft zu?");
        // Two questions in three have an empty third line, so the store holds both two-line and
        // three-line questions.
        question.FZ3 =
            i % 3 == 0 ? QStringLiteral("Es gibt nur eine richtige Antwort.") : QString();
        question.Min = 0;
        question.Max = 500000;
        question.Antwort[1] = QStringLiteral("1Er ist etwa 536 km² groß");
        question.Antwort[2] = QStringLiteral("0Er liegt ganz in Österreich\r\nund der Schweiz");
        question.Antwort[3] = QStringLiteral("0Er kostet 5 € Eintritt");
        question.Antwort[4] = QStringLiteral("0Er ist der größte See Europas");
        question.Used = false;
    }
}

struct GameBench {
    GameBench() {
        texts.assignDefaults();
        settings.showRemainingCount = true;
        game::NewGame(context);
        fillStore(data);
    }
    // The draw marks its question used; giving it back keeps the store full.
    void giveBack() { data.questionStore.at(data.workQuestion.Nr).Used = false; }

    platform::scripted::ScriptedServices services;
    platform::RandomSource random;
    QuestionData data;
    GameState state;
    Settings settings;
    Texts texts;
    platform::Form window{QStringLiteral("Form1")};
    const forms::Form1Controls controls{window};
    // Declared last because it is built from the members above it, which are initialised in order
    // of declaration; controls likewise needs window first.
    game::GameContext context{services, random, data, state, settings, texts, controls};
};

void BM_DrawQuestion(benchmark::State& state) {
    auto bench = std::make_unique<GameBench>();
    for (auto _ : state) {
        game::DrawQuestion(bench->context);
        bench->giveBack();
    }
}
BENCHMARK(BM_DrawQuestion)->Unit(benchmark::kMicrosecond);

void BM_ShowQuestion(benchmark::State& state) {
    auto bench = std::make_unique<GameBench>();
    // One draw outside the timing supplies the question, and each iteration then shows that same
    // one again.
    game::DrawQuestion(bench->context);
    for (auto _ : state) game::ShowQuestion(bench->context);
}
BENCHMARK(BM_ShowQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace
