// The designer's undo history on a full file of 10000 questions: every command compares the
// whole store with the state of the last step, and a cut at question 1 moves every entry.
#include <benchmark/benchmark.h>

#include "platform/scripted/scripted_services.h"
#include "platform/user_actions.h"
#include "ui/application.h"

namespace {

constexpr int kQuestions = 10000;

struct FullDesigner {
    FullDesigner() {
        services.arguments = {QStringLiteral("/Dfehlt.txt")};
        application.start();
        QuestionData& data = application.program.questions;
        data.questionCount = kQuestions;
        for (int i = 1; i <= kQuestions; ++i) {
            Frage& question = data.questionStore.at(i);
            question.FZ1 = QStringLiteral("Frage %1: Wie hoch ist die Zugspitze?").arg(i);
            question.Min = 0;
            question.Max = 500000;
            question.Antwort[1] = QStringLiteral("12962 m\r\n");
            question.Antwort[2] = QStringLiteral("01962 m\r\n");
            question.Antwort[3] = QStringLiteral("03962 m\r\n");
            question.Antwort[4] = QStringLiteral("0962 m\r\n");
        }
        application.form2.form.show();
        application.form2.FormActivate();
    }
    void click(const char* name) {
        platform::Control& control = application.form2.form[QLatin1String(name)];
        application.desktop.dispatch([&control] { platform::clickControl(control); });
    }

    platform::scripted::ScriptedServices services;
    Application application{services};
};

// The smallest step: a letter marks another answer; the store is compared, nothing moves.
void BM_DesignerLetterStepOnFullFile(benchmark::State& state) {
    FullDesigner designer;
    for (auto _ : state) {
        designer.click("B_Richtig");
        designer.click("A_richtig");
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_DesignerLetterStepOnFullFile)->Unit(benchmark::kMicrosecond);

// The largest step: deleting question 1 moves all 10000 entries; undo moves them back.
void BM_DesignerDeleteAndUndoOnFullFile(benchmark::State& state) {
    FullDesigner designer;
    for (auto _ : state) {
        designer.click("Button_Frage_loeschen");
        designer.click("Rueckgaengig1");
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_DesignerDeleteAndUndoOnFullFile)->Unit(benchmark::kMillisecond);

}  // namespace
