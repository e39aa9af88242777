#include "ui/qzredit.h"

#include "designer/answer_marking.h"
#include "designer/export_command.h"
#include "designer/file_check.h"
#include "designer/file_commands.h"
#include "designer/file_dialogs.h"
#include "designer/insert_question.h"
#include "designer/learning_platform_exchange.h"
#include "designer/leave_question.h"
#include "designer/moves.h"
#include "designer/new_game_reset.h"
#include "designer/prize_range.h"
#include "designer/remove_question.h"
#include "designer/save_commands.h"
#include "designer/search.h"
#include "designer/window_start.h"
#include "forms/form2_design.h"
#include "questions/question_import.h"

using platform::Control;

namespace {

constexpr int kTenStep = 10;
constexpr int kHundredStep = 100;

}  // namespace

TForm2::TForm2(Program& program, GameWindow& game) : program_(program), game_(game) {
    designForm2(form);
    bindHandlers();
    FormCreate();
}

void TForm2::bindHandlers() {
    auto onClick = [this](const char* name, void (TForm2::*handler)()) {
        form[QLatin1String(name)].onClick = [this, handler] { (this->*handler)(); };
    };
    auto onSpin = [this](const char* name, void (TForm2::*handler)(bool)) {
        form[QLatin1String(name)].onSpin = [this, handler](bool up) { (this->*handler)(up); };
    };
    onSpin("UpDownFragen", &TForm2::oneStepArrow);
    onSpin("UpDown_Fragen_10", &TForm2::UpDown_Fragen_10Click);
    onSpin("UpDown_Fragen_100", &TForm2::UpDown_Fragen_100Click);
    form[QStringLiteral("ComboBoxMin")].onChange = [this] { ComboBoxMinChange(); };
    form[QStringLiteral("ComboBoxMax")].onChange = [this] { ComboBoxMaxChange(); };
    onClick("A_richtig", &TForm2::A_richtigClick);
    onClick("B_Richtig", &TForm2::B_RichtigClick);
    onClick("C_Richtig", &TForm2::C_RichtigClick);
    onClick("D_Richtig", &TForm2::D_RichtigClick);
    onClick("HilfeFragendesigner", &TForm2::HilfeFragendesignerClick);
    onClick("HilfeMemoEdit", &TForm2::HilfeMemoEditClick);
    onClick("Beenden1", &TForm2::Beenden1Click);
    onClick("ffnen1", &TForm2::ffnen1Click);
    onClick("Importieren1", &TForm2::Importieren1Click);
    onClick("Speichern1", &TForm2::Speichern1Click);
    onClick("Speichernunter1", &TForm2::Speichernunter1Click);
    onClick("Pruefen1", &TForm2::Pruefen1Click);
    form[QStringLiteral("exportGift")].onClick = [this] {
        exportForLearningPlatform(exchange::ExchangeFormat::gift);
    };
    form[QStringLiteral("exportXml")].onClick = [this] {
        exportForLearningPlatform(exchange::ExchangeFormat::learningPlatformXml);
    };
    form[QStringLiteral("exportAiken")].onClick = [this] {
        exportForLearningPlatform(exchange::ExchangeFormat::aiken);
    };
    onClick("Button_Frage_ausschneiden", &TForm2::Button_Frage_ausschneidenClick);
    form[QStringLiteral("Button_Frage_einfuegen")].onMouseDown =
        [this](const platform::MouseEvent& event) { Button_Frage_einfuegenMouseDown(event); };
    onClick("Button_Frage_einfuegen", &TForm2::Button_Frage_einfuegenClick);
    onClick("Button_Frage_loeschen", &TForm2::Button_Frage_loeschenClick);
    onClick("Button_Suchen", &TForm2::Button_SuchenClick);
    form[QStringLiteral("Rich_export")].onMouseDown = [this](const platform::MouseEvent& event) {
        Rich_exportMouseDown(event);
    };
    onClick("Rich_export", &TForm2::Rich_exportClick);
    // The one-step arrows start from the number in FragenPointer as the user left it, typed or
    // not; the platform's binding would put the arrow's own count there first, so the
    // designer reads and writes the field itself.
    form[QStringLiteral("UpDownFragen")].associate.clear();
    // The frame's close button leaves like "Zurück", so the game window always comes back.
    form.onCloseButton = [this] { Beenden1Click(); };
    // The opening is run by the game window's menu, in its place before Öffnen, and not on
    // every activation of the window.
}

designer::DesignerContext TForm2::context() {
    return {program_.services, program_.questions, state_, form};
}

void TForm2::FormCreate() {
    auto designer = context();
    designer::prepareWindow(designer);
}

void TForm2::resetForNewGame() {
    designer::resetForNewGame(program_.questions, form);
}

void TForm2::FormActivate() {
    auto designer = context();
    designer::openWindow(designer);
}

void TForm2::UpDownFragenChanging() {
    auto designer = context();
    designer::prepareOneStep(designer);
}

void TForm2::UpDownFragenClick(std::int32_t m) {
    auto designer = context();
    designer::finishOneStep(designer, m);
}

void TForm2::oneStepArrow(bool up) {
    Control& spin = form[QStringLiteral("UpDownFragen")];
    // The arrow has moved the control already; it steps from where the first half leaves it.
    spin.spinPosition = state_.currentNumber;
    UpDownFragenChanging();
    const auto target = designer::oneStepTarget(state_.currentNumber, up);
    if (!target) return;
    spin.spinPosition = *target;
    form[QStringLiteral("FragenPointer")].text = QString::number(*target);
    UpDownFragenClick(*target);
}

void TForm2::UpDown_Fragen_10Click(bool up) {
    const auto target = designer::fastStepTarget(state_.currentNumber, kTenStep, up,
                                                 program_.questions.questionCount);
    form[QStringLiteral("UpDown_Fragen_10")].spinPosition = target.value_or(state_.currentNumber);
    if (!target) return;
    auto designer = context();
    designer::finishFastStep(designer, *target);
}

void TForm2::UpDown_Fragen_100Click(bool up) {
    const auto target = designer::fastStepTarget(state_.currentNumber, kHundredStep, up,
                                                 program_.questions.questionCount);
    form[QStringLiteral("UpDown_Fragen_100")].spinPosition = target.value_or(state_.currentNumber);
    if (!target) return;
    auto designer = context();
    designer::finishFastStep(designer, *target);
}

void TForm2::ComboBoxMinChange() {
    designer::takeChosenMin(form, state_);
}

void TForm2::ComboBoxMaxChange() {
    designer::takeChosenMax(form, state_);
}

// Each letter marks the field beside it: "B" stands before answer 3, "C" before answer 2.
void TForm2::A_richtigClick() {
    designer::markRightAnswer(form, 1);
}

void TForm2::B_RichtigClick() {
    designer::markRightAnswer(form, 3);
}

void TForm2::C_RichtigClick() {
    designer::markRightAnswer(form, 2);
}

void TForm2::D_RichtigClick() {
    designer::markRightAnswer(form, 4);
}

void TForm2::HilfeFragendesignerClick() {
    form[QStringLiteral("HilfeMemoEdit")].visible = true;
}

void TForm2::HilfeMemoEditClick() {
    form[QStringLiteral("HilfeMemoEdit")].visible = false;
}

void TForm2::Beenden1Click() {
    if (!program_.services.confirm(designer::leaveQuestion(program_.texts))) return;
    form.hide();
    game_.showGameWindow();
}

void TForm2::ffnen1Click() {
    const auto chosen = program_.services.openFileDialog(designer::questionOpenDialog());
    if (!chosen) return;
    QuestionData& questions = program_.questions;
    questions.resetStoreToBlank();
    questions.questionFileName = *chosen;
    // The game's own reader, with its captions and messages in the game window; a value
    // that is no integer ends the command here.
    game_.FragenEinlesen(questions.questionFileName);
    auto designer = context();
    designer::showOpenedFile(designer);
}

void TForm2::Importieren1Click() {
    const auto chosen = program_.services.openFileDialog(designer::questionImportDialog());
    if (!chosen) return;
    auto learningPlatform = context();
    if (designer::importLearningPlatformFile(learningPlatform, *chosen)) return;
    const ImportResult result = ImportQuestions(program_.questions, *chosen);
    if (!result.opened) return;
    auto designer = context();
    designer::showImportedQuestions(designer);
    if (result.stoppedAtLimit) program_.services.showMessage(designer::importLimitMessage());
}

void TForm2::exportForLearningPlatform(exchange::ExchangeFormat format) {
    auto designer = context();
    designer::takeEditsForSaving(designer);
    const auto chosen = program_.services.saveFileDialog(
        designer::learningPlatformSaveDialog(format, program_.questions.questionFileName));
    if (!chosen) return;
    designer::exportForLearningPlatform(designer, format, *chosen);
}

void TForm2::Speichern1Click() {
    auto designer = context();
    designer::saveToItsFile(designer);
}

void TForm2::Speichernunter1Click() {
    const auto chosen = program_.services.saveFileDialog(
        designer::questionSaveDialog(program_.questions.questionFileName));
    if (!chosen) return;
    auto designer = context();
    designer::saveUnderName(designer, *chosen);
}

void TForm2::Pruefen1Click() {
    auto designer = context();
    designer::checkQuestionFileOnDisk(designer);
}

void TForm2::Button_Frage_ausschneidenClick() {
    auto designer = context();
    designer::cutQuestion(designer);
}

void TForm2::Button_Frage_einfuegenMouseDown(const platform::MouseEvent& event) {
    auto designer = context();
    designer::insertQuestion(designer, event.shift);
}

void TForm2::Button_Frage_einfuegenClick() {}

void TForm2::Button_Frage_loeschenClick() {
    auto designer = context();
    designer::deleteQuestion(designer);
}

void TForm2::Button_SuchenClick() {
    auto designer = context();
    designer::searchClick(designer);
}

void TForm2::Rich_exportMouseDown(const platform::MouseEvent& event) {
    designer::exportButtonPressed(exportState_, program_.texts, form, event);
}

void TForm2::Rich_exportClick() {
    designer::exportButtonClicked(exportState_, program_.questions, form);
}
