/*
 * Runs the question designer's window: moving between questions, editing, searching, opening,
 * importing, saving, exporting and printing. bindHandlers ties the controls to TForm2's methods,
 * which mostly build a context and hand the work to functions in the designer namespace. Questions
 * live in program_, the shown number in state_, and changes pass through editHistory_, which
 * supplies undo, redo and the unsaved mark. Most callbacks end with a note to that history, and
 * showEditState then brings the caption and menu up to date. Opening or leaving first settles
 * unsaved changes, and opening reads through the game window's own reader.
 */
#include "ui/qzredit.h"

#include <QFileInfo>
#include <optional>

#include "designer/answer_marking.h"
#include "designer/edit_captions.h"
#include "designer/export_command.h"
#include "designer/faulty_file_hint.h"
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
#include "designer/right_answer_marks.h"
#include "designer/save_commands.h"
#include "designer/search.h"
#include "designer/sheet_commands.h"
#include "designer/typed_number_jump.h"
#include "designer/unsaved_question.h"
#include "designer/window_start.h"
#include "platform/errors.h"
#include "questions/question_import.h"
#include "shell/startup.h"

using platform::Control;

namespace {

// Step widths of the two fast arrow controls; the single-step arrow goes through oneStep instead.
constexpr int kTenStep = 10;
constexpr int kHundredStep = 100;
constexpr int kEnterKey = 13;

}  // namespace

TForm2::TForm2(Program& program, GameWindow& game) : program_(program), game_(game) {
    // Kept before showEditState first writes a caption. Later captions are built from this one, so
    // the mark of unsaved changes cannot pile up on itself.
    designedCaption_ = form.caption;
    bindHandlers();
    FormCreate();
}

namespace {

// After each handler of the window, failed or not, the undo history notes where it left the
// designer.
class HandledNote {
  public:
    // Holds a reference, so the history must outlive the note. The notes in this window are locals
    // of a callback and the history is a member of the form.
    explicit HandledNote(designer::EditHistory& history) : history_(history) {}
    // A copy would have its own destructor and report the same event to the history twice.
    HandledNote(const HandledNote&) = delete;
    HandledNote& operator=(const HandledNote&) = delete;
    // Work in the destructor also covers early returns and exceptions that unwind through the
    // callback.
    ~HandledNote() { history_.handled(); }

  private:
    designer::EditHistory& history_;
};

}  // namespace

// Gives the controls their callbacks, most of them wrapped in a HandledNote. A new handler that
// changes questions needs the same wrapper, or the history is not told where it left the designer.
void TForm2::bindHandlers() {
    auto onClick = [this](Control& control, void (TForm2::*handler)()) {
        control.onClick = [this, handler] {
            // The note needs a name: an unnamed temporary would be destroyed at the end of this
            // line, before the handler runs.
            const HandledNote note(editHistory_);
            (this->*handler)();
        };
    };
    auto onSpin = [this](Control& control, void (TForm2::*handler)(bool)) {
        control.onSpin = [this, handler](bool up) {
            const HandledNote note(editHistory_);
            (this->*handler)(up);
        };
    };
    onSpin(controls.UpDownFragen, &TForm2::oneStepArrow);
    onSpin(controls.UpDown_Fragen_10, &TForm2::UpDown_Fragen_10Click);
    onSpin(controls.UpDown_Fragen_100, &TForm2::UpDown_Fragen_100Click);
    controls.ComboBoxMin.onChange = [this] {
        const HandledNote note(editHistory_);
        ComboBoxMinChange();
    };
    controls.ComboBoxMax.onChange = [this] {
        const HandledNote note(editHistory_);
        ComboBoxMaxChange();
    };
    onClick(controls.A_richtig, &TForm2::A_richtigClick);
    onClick(controls.B_Richtig, &TForm2::B_RichtigClick);
    onClick(controls.C_Richtig, &TForm2::C_RichtigClick);
    onClick(controls.D_Richtig, &TForm2::D_RichtigClick);
    onClick(controls.HilfeFragendesigner, &TForm2::HilfeFragendesignerClick);
    onClick(controls.HilfeMemoEdit, &TForm2::HilfeMemoEditClick);
    onClick(controls.Beenden1, &TForm2::Beenden1Click);
    onClick(controls.ffnen1, &TForm2::ffnen1Click);
    onClick(controls.Importieren1, &TForm2::Importieren1Click);
    onClick(controls.Speichern1, &TForm2::Speichern1Click);
    onClick(controls.Speichernunter1, &TForm2::Speichernunter1Click);
    onClick(controls.Pruefen1, &TForm2::Pruefen1Click);
    // The button in the faulty file hint runs the same check as the menu item.
    onClick(controls.faultyFile.faultyFileCheck, &TForm2::Pruefen1Click);
    controls.exportGift.onClick = [this] {
        const HandledNote note(editHistory_);
        exportForLearningPlatform(exchange::ExchangeFormat::gift);
    };
    controls.exportXml.onClick = [this] {
        const HandledNote note(editHistory_);
        exportForLearningPlatform(exchange::ExchangeFormat::learningPlatformXml);
    };
    controls.exportAiken.onClick = [this] {
        const HandledNote note(editHistory_);
        exportForLearningPlatform(exchange::ExchangeFormat::aiken);
    };
    onClick(controls.Drucken1, &TForm2::Drucken1Click);
    onClick(controls.AlsPDFspeichern1, &TForm2::AlsPDFspeichern1Click);
    onClick(controls.Rueckgaengig1, &TForm2::Rueckgaengig1Click);
    onClick(controls.Wiederholen1, &TForm2::Wiederholen1Click);
    onClick(controls.Button_Frage_ausschneiden, &TForm2::Button_Frage_ausschneidenClick);
    // Bound to the press rather than the click because inserting depends on the shift state, which
    // the mouse event carries.
    controls.Button_Frage_einfuegen.onMouseDown = [this](const platform::MouseEvent& event) {
        const HandledNote note(editHistory_);
        Button_Frage_einfuegenMouseDown(event);
    };
    onClick(controls.Button_Frage_loeschen, &TForm2::Button_Frage_loeschenClick);
    onClick(controls.Button_Suchen, &TForm2::Button_SuchenClick);
    // Enter in a field does what its button or arrow would: search on, or go to the number.
    auto onEnter = [this](Control& field, void (TForm2::*handler)()) {
        field.onKeyDown = [this, handler](int key, bool) {
            if (key != kEnterKey) return;
            const HandledNote note(editHistory_);
            (this->*handler)();
        };
    };
    onEnter(controls.SuchBegriffE, &TForm2::Button_SuchenClick);
    onEnter(controls.FragenPointer, &TForm2::FragenPointerEnter);
    // This press only prepares the click bound below and makes no note; the click that follows
    // does.
    controls.Rich_export.onMouseDown = [this](const platform::MouseEvent& event) {
        Rich_exportMouseDown(event);
    };
    onClick(controls.Rich_export, &TForm2::Rich_exportClick);
    // The one-step arrows start from the number in FragenPointer as the user left it, typed or
    // not; the platform's binding would put the arrow's own count there first, so the
    // designer reads and writes the field itself.
    controls.UpDownFragen.associate = nullptr;
    // The frame's close button leaves like "Zurück", so the game window always comes back.
    form.onCloseButton = [this] {
        const HandledNote note(editHistory_);
        Beenden1Click();
    };
    // The caption's mark of unsaved changes and the names of the undo steps follow every
    // event, typing included.
    form.onEventHandled = [this] { showEditState(); };
    // The opening is run by the game window's menu, in its place before Öffnen, and not on
    // every activation of the window.
}

// Built anew for each use. The history goes in as a pointer, so the designer functions reach the
// same history as this window.
designer::DesignerContext TForm2::context() {
    return {program_.services, program_.questions, state_, controls, &editHistory_};
}

void TForm2::FormCreate() {
    auto designer = context();
    designer::prepareWindow(designer);
}

void TForm2::resetForNewGame() {
    designer::resetForNewGame(program_.questions, controls);
}

// startClean comes last, so the clean state it begins from includes whatever openWindow did.
void TForm2::FormActivate() {
    auto designer = context();
    designer::openWindow(designer);
    editHistory_.startClean();
}

// First half of a one-step move; oneStep calls it before working out the target, and
// UpDownFragenClick is the second half.
void TForm2::UpDownFragenChanging() {
    auto designer = context();
    designer::prepareOneStep(designer);
}

void TForm2::UpDownFragenClick(std::int32_t m) {
    auto designer = context();
    designer::finishOneStep(designer, m);
}

// Runs a move that may append a question. With 20 questions, a move that appends one makes the
// count 21, and 21 > 20 makes it a step named "Frage 21 anfügen"; a move from 5 to 6 leaves the
// count at 20 and fails the test. The name is passed as a function so that it can read the count
// after the move.
void TForm2::moveStep(const std::function<void()>& move) {
    // Only a move past the end is a step; what a move merely tidies goes with the next one.
    const std::int32_t countBefore = program_.questions.questionCount;
    editHistory_.storeStep(
        move,
        [this] { return QStringLiteral("Frage %1 anfügen").arg(program_.questions.questionCount); },
        [this, countBefore] { return program_.questions.questionCount > countBefore; });
}

void TForm2::oneStepArrow(bool up) {
    moveStep([this, up] { oneStep(up); });
}

void TForm2::oneStep(bool up) {
    Control& spin = controls.UpDownFragen;
    // The arrow has moved the control already; it steps from where the first half leaves it.
    spin.spinPosition = state_.currentNumber;
    // Has to run before the target is worked out, because it may change state_.currentNumber, the
    // number the step starts from.
    UpDownFragenChanging();
    const auto target = designer::oneStepTarget(state_.currentNumber, up);
    // With no target the move ends here: the first half has run, but the number field is left
    // alone and the second half is skipped.
    if (!target) return;
    spin.spinPosition = *target;
    // The arrow is detached from this field in bindHandlers, so the new number has to be written
    // by hand.
    controls.FragenPointer.text = QString::number(*target);
    UpDownFragenClick(*target);
}

// Steps by kTenStep from the current number. The question count is passed along as the limit, and
// a step without a target leaves the shown question as it is.
void TForm2::UpDown_Fragen_10Click(bool up) {
    // The fast controls never grow the file; what they write back is a step of its own.
    const auto target = designer::fastStepTarget(state_.currentNumber, kTenStep, up,
                                                 program_.questions.questionCount);
    // The arrow has already moved its own count. Without a target it is set back to the current
    // number, so that it does not drift away from the question on show.
    controls.UpDown_Fragen_10.spinPosition = target.value_or(state_.currentNumber);
    if (!target) return;
    auto designer = context();
    designer::finishFastStep(designer, *target);
}

// Works like the ten-step arrow, with kHundredStep and its own spin position.
void TForm2::UpDown_Fragen_100Click(bool up) {
    // The fast controls never grow the file; what they write back is a step of its own.
    const auto target = designer::fastStepTarget(state_.currentNumber, kHundredStep, up,
                                                 program_.questions.questionCount);
    controls.UpDown_Fragen_100.spinPosition = target.value_or(state_.currentNumber);
    if (!target) return;
    auto designer = context();
    designer::finishFastStep(designer, *target);
}

// The name is built before the change, from the question on show: for question 7 it reads "Min von
// Frage 7 ändern". A plain string is enough, since the number is known beforehand.
void TForm2::ComboBoxMinChange() {
    editHistory_.fieldStep([this] { designer::takeChosenMin(controls, state_); },
                           QStringLiteral("Min von Frage %1 ändern").arg(state_.currentNumber));
}

void TForm2::ComboBoxMaxChange() {
    editHistory_.fieldStep([this] { designer::takeChosenMax(controls, state_); },
                           QStringLiteral("Max von Frage %1 ändern").arg(state_.currentNumber));
}

// Takes the number of the answer field, not the position of the letter: a click on B arrives here
// as 3.
void TForm2::markRightAnswer(int answer) {
    editHistory_.fieldStep(
        [this, answer] { designer::markRightAnswer(controls, answer); },
        QStringLiteral("Richtige Antwort von Frage %1 ändern").arg(state_.currentNumber));
}

// Each letter marks the field beside it: "B" stands before answer 3, "C" before answer 2.
void TForm2::A_richtigClick() {
    markRightAnswer(1);
}

void TForm2::B_RichtigClick() {
    markRightAnswer(3);
}

void TForm2::C_RichtigClick() {
    markRightAnswer(2);
}

void TForm2::D_RichtigClick() {
    markRightAnswer(4);
}

void TForm2::HilfeFragendesignerClick() {
    controls.HilfeMemoEdit.visible = true;
}

void TForm2::HilfeMemoEditClick() {
    controls.HilfeMemoEdit.visible = false;
}

// Returns true when the calling command may go on. Callers ask for this only when the history
// reports unsaved changes.
bool TForm2::settleUnsavedChanges() {
    const QString question = designer::unsavedChangesQuestion(program_.questions.questionFileName);
    switch (program_.services.askToSaveChanges(question)) {
        case platform::SaveChoice::Save:
            // A failed save ends the command here, a declined one too: the designer stays,
            // with its changes.
            return saveToItsFile();
        case platform::SaveChoice::Discard:
            // Discard just lets the command continue; it neither reverts the questions nor resets
            // the history here.
            return true;
        case platform::SaveChoice::Cancel:
            // Cancel leaves the switch and ends in false, so the calling command stops before it
            // has changed anything.
            break;
    }
    return false;
}

void TForm2::Beenden1Click() {
    // One question is asked, not two: with unsaved changes it is whether to save them, otherwise
    // the plain question about leaving. A no or a cancel keeps the designer open.
    if (editHistory_.hasUnsavedChanges()) {
        if (!settleUnsavedChanges()) return;
    } else if (!program_.services.confirm(designer::leaveQuestion(program_.texts))) {
        return;
    }
    form.hide();
    game_.showGameWindow();
}

void TForm2::ffnen1Click() {
    // The second test runs only if the first is true, so without unsaved changes the file dialog
    // comes up directly.
    if (editHistory_.hasUnsavedChanges() && !settleUnsavedChanges()) return;
    const auto chosen = program_.services.openFileDialog(designer::questionOpenDialog());
    if (!chosen) return;
    // Whatever the reading meets, the history of the old file ends here.
    const struct CleanStart {
        designer::EditHistory& history;
        // The destructor runs on the normal way out and when the reader throws. As the object is
        // created after the dialog, a cancelled dialog leaves the history untouched.
        ~CleanStart() { history.startClean(); }
    } cleanStart{editHistory_};
    QuestionData& questions = program_.questions;
    // The store is blanked before the reader starts, so the new file is read into an empty store
    // and not over the old questions.
    questions.resetStoreToBlank();
    questions.questionFileName = *chosen;
    // The game's own reader, with its captions and messages in the game window; a value
    // that is no integer ends the command with its message. A fault the reader stops at
    // also stays named under the command buttons, with its line.
    std::optional<std::int32_t> faultyQuestion;
    try {
        // The callback writes into a local variable by reference, so the reader must call it
        // during this call and not keep it. If it reports more than once, the last number stays.
        game_.FragenEinlesen(questions.questionFileName,
                             [&faultyQuestion](std::int32_t number) { faultyQuestion = number; });
    } catch (const platform::ConversionError& error) {
        auto designer = context();
        designer::showFaultyFileHint(designer, error.text());
        // Rethrows the same exception after the hint is set, so the message still appears further
        // up. showOpenedFile is skipped on this path, while cleanStart still restarts the history.
        throw;
    }
    auto designer = context();
    designer::showOpenedFile(designer);
    if (faultyQuestion) {
        // Set after showOpenedFile, so the hint is the last thing written to the window.
        designer::showFaultyFileHint(designer,
                                     questionErrorMessage(program_.texts, *faultyQuestion));
    } else {
        // Clears a hint that an earlier faulty file may have left behind.
        designer::hideFaultyFileHint(controls);
    }
}

void TForm2::Importieren1Click() {
    if (editHistory_.hasUnsavedChanges() && !settleUnsavedChanges()) return;
    const auto chosen = program_.services.openFileDialog(designer::questionImportDialog());
    if (!chosen) return;
    // The whole import is one undo step. Both functions hold chosen by reference, so storeStep has
    // to finish with them before it returns.
    editHistory_.storeStep(
        [this, &chosen] {
            auto learningPlatform = context();
            // The learning platform formats are tried first. A true result ends the import here;
            // otherwise the program's own importer reads the file.
            if (designer::importLearningPlatformFile(learningPlatform, *chosen)) return;
            const ImportResult result = ImportQuestions(program_.questions, *chosen);
            // If the file could not be opened, nothing is shown and no limit message follows.
            if (!result.opened) return;
            auto designer = context();
            designer::showImportedQuestions(designer);
            // The questions taken so far are already on show when the message about the limit
            // appears.
            if (result.stoppedAtLimit) {
                program_.services.showMessage(designer::importLimitMessage());
            }
        },
        [&chosen] { return QStringLiteral("%1 importieren").arg(QFileInfo(*chosen).fileName()); });
}

void TForm2::exportForLearningPlatform(exchange::ExchangeFormat format) {
    auto designer = context();
    // The open edits are taken over before the dialog, so the export includes them. Cancelling the
    // dialog afterwards does not put them back.
    designer::takeEditsForSaving(designer);
    const auto chosen = program_.services.saveFileDialog(
        designer::learningPlatformSaveDialog(format, program_.questions.questionFileName));
    if (!chosen) return;
    // An export does not mark the history as saved, because the question file itself has not been
    // written.
    designer::exportForLearningPlatform(designer, format, *chosen);
}

void TForm2::Speichern1Click() {
    saveToItsFile();
}

// The result tells settleUnsavedChanges whether leaving or opening may go on; the menu command
// ignores it. The history is marked as saved only after a successful write, so after a failure the
// changes still count as unsaved.
bool TForm2::saveToItsFile() {
    auto designer = context();
    if (!designer::saveToItsFile(designer)) return false;
    editHistory_.markSaved();
    return true;
}

void TForm2::Speichernunter1Click() {
    const auto chosen = program_.services.saveFileDialog(
        designer::questionSaveDialog(program_.questions.questionFileName));
    if (!chosen) return;
    auto designer = context();
    // As with the plain save, the mark is set only if the file was written; a cancelled dialog has
    // already returned.
    if (designer::saveUnderName(designer, *chosen)) editHistory_.markSaved();
}

// Gives nothing when there is no sheet output or the choice was cancelled. A returned sheet
// therefore also means that sheetOutput_ is set, and both callers rely on this when they use it
// without a test of their own.
std::optional<designer::PrintedSheet> TForm2::chosenSheet(bool forPdf) {
    if (!sheetOutput_) return std::nullopt;
    const auto choice = sheetOutput_->chooseSheet(forPdf);
    if (!choice) return std::nullopt;
    auto designer = context();
    return designer::designerSheet(designer, *choice);
}

void TForm2::Drucken1Click() {
    const auto sheet = chosenSheet(false);
    if (sheet) sheetOutput_->print(*sheet);
}

void TForm2::AlsPDFspeichern1Click() {
    // The sheet is chosen before the file name, because the dialog needs the kind of sheet.
    const auto sheet = chosenSheet(true);
    if (!sheet) return;
    const auto chosen = program_.services.saveFileDialog(
        designer::sheetPdfDialog(program_.questions.questionFileName, sheet->kind));
    if (!chosen) return;
    // The chosen name passes through withDefaultExtension, so a name typed without an extension
    // can still get the one for PDF.
    sheetOutput_->writePdf(*sheet,
                           designer::withDefaultExtension(*chosen, designer::kPdfExtension));
}

void TForm2::Rueckgaengig1Click() {
    editHistory_.undo();
}

void TForm2::Wiederholen1Click() {
    editHistory_.redo();
}

// Called after handled events, so it has to stay cheap and must not rely on a particular handler
// having run before it.
void TForm2::showEditState() {
    // The game's timers tick many times a second; a hidden designer has nothing to show.
    if (!form.visible) return;
    designer::showRightAnswerMarks(controls);
    const QString caption =
        designer::designerCaption(designedCaption_, editHistory_.hasUnsavedChanges());
    // Compared first, so the window's title is not set again after each event when nothing has
    // changed.
    if (form.caption != caption) form.caption = caption;
    Control& undo = controls.Rueckgaengig1;
    undo.enabled = editHistory_.canUndo();
    undo.caption = designer::undoCaption(editHistory_.undoText());
    Control& redo = controls.Wiederholen1;
    redo.enabled = editHistory_.canRedo();
    // The redo text is fetched only when there is a step to redo; otherwise redoCaption gets an
    // empty string.
    redo.caption = designer::redoCaption(redo.enabled ? editHistory_.redoText() : QString());
}

void TForm2::Pruefen1Click() {
    // The old hint goes first, so a finding from an earlier check or opening does not stay beside
    // the new result.
    designer::hideFaultyFileHint(controls);
    auto designer = context();
    designer::checkQuestionFileOnDisk(designer);
}

void TForm2::Button_Frage_ausschneidenClick() {
    // Noted before the cut, because the cut can change the current number. Cutting question 7 is
    // thus named "Frage 7 ausschneiden", whichever question is shown afterwards.
    const std::int32_t shown = state_.currentNumber;
    editHistory_.storeStep(
        [this] {
            auto designer = context();
            designer::cutQuestion(designer);
        },
        [shown] { return QStringLiteral("Frage %1 ausschneiden").arg(shown); });
}

// Unlike cutting, the name reads the current number when it is asked for and not beforehand, so it
// can name the place where the inserted question ended up. The event is held by reference and has
// to be used before storeStep returns.
void TForm2::Button_Frage_einfuegenMouseDown(const platform::MouseEvent& event) {
    editHistory_.storeStep(
        [this, &event] {
            auto designer = context();
            designer::insertQuestion(designer, event.shift);
        },
        [this] { return QStringLiteral("Frage %1 einfügen").arg(state_.currentNumber); });
}

void TForm2::Button_Frage_loeschenClick() {
    // Noted beforehand for the same reason as in cutting: the name must give the deleted question,
    // not the one shown next.
    const std::int32_t shown = state_.currentNumber;
    editHistory_.storeStep(
        [this] {
            auto designer = context();
            designer::deleteQuestion(designer);
        },
        [shown] { return QStringLiteral("Frage %1 löschen").arg(shown); });
}

// Shared by the search button and Enter in SuchBegriffE, so both search in the same way.
void TForm2::Button_SuchenClick() {
    auto designer = context();
    designer::searchClick(designer);
}

// Goes through moveStep because a typed number may lead past the last question. A jump that makes
// the file longer becomes an undo step, and a jump within it does not.
void TForm2::FragenPointerEnter() {
    moveStep([this] {
        auto designer = context();
        designer::jumpToTypedNumber(designer);
    });
}

// The press comes before the click and carries the mouse event, which the click does not have.
// exportState_ passes on to Rich_exportClick what the press has settled.
void TForm2::Rich_exportMouseDown(const platform::MouseEvent& event) {
    designer::exportButtonPressed(exportState_, program_.texts, controls, event);
}

void TForm2::Rich_exportClick() {
    const questions::check::Findings findings =
        designer::exportButtonClicked(exportState_, program_.questions, controls);
    // No findings means no message, so the window stays quiet after a click that has nothing to
    // report.
    if (findings.isEmpty()) return;
    program_.services.showMessage(
        designer::exportFindingsMessage(exportState_.exportFileName, findings));
}
