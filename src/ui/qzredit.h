#pragma once

#include <cstdint>

#include "designer/designer_context.h"
#include "designer/designer_state.h"
#include "designer/edit_history.h"
#include "designer/export_command.h"
#include "designer/sheet_output.h"
#include "forms/form2_design.h"
#include "platform/form.h"
#include "questions/exchange/exchange_formats.h"
#include "ui/game_window.h"
#include "ui/program.h"

// The question designer window: one question of the shared store at a time, edited in its
// fields and written back whenever the designer moves on or saves.
class TForm2 {
  public:
    TForm2(Program& program, GameWindow& game);
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    platform::Form form{QStringLiteral("Form2")};
    const forms::Form2Controls controls{form};

    std::int32_t currentNumber() const { return state_.currentNumber; }

    // The real program's undo stack and printing; without them the steps stay in a plain
    // list and the print commands do nothing.
    void useUndoHistory(platform::UndoHistory& history) { editHistory_.useHistory(history); }
    void useSheetOutput(designer::SheetOutput& output) { sheetOutput_ = &output; }
    bool hasUnsavedChanges() const { return editHistory_.hasUnsavedChanges(); }

    // Once, when the program starts.
    void FormCreate();
    // Every new game empties the cut buffer and puts the help text and warning back.
    void resetForNewGame();
    // Each time the game window opens the designer, before its Öffnen.
    void FormActivate();

    // --- editing and navigation ---
    // The one-step control, before and after it steps.
    void UpDownFragenChanging();
    void UpDownFragenClick(std::int32_t m);
    // The fast controls after an arrow press (up or down).
    void UpDown_Fragen_10Click(bool up);
    void UpDown_Fragen_100Click(bool up);
    void ComboBoxMinChange();
    void ComboBoxMaxChange();
    void A_richtigClick();
    void B_RichtigClick();
    void C_RichtigClick();
    void D_RichtigClick();
    void HilfeFragendesignerClick();
    void HilfeMemoEditClick();
    // "Zurück": after a confirmation, back to the game window, whose activation then runs
    // the start-up sequence again.
    void Beenden1Click();

    // --- file commands ---
    void ffnen1Click();
    void Importieren1Click();
    void Speichern1Click();
    void Speichernunter1Click();
    void Pruefen1Click();
    // "Für die Lernplattform exportieren": the edits of the question shown into the store,
    // then the store into a file of the chosen format.
    void exportForLearningPlatform(exchange::ExchangeFormat format);
    void Drucken1Click();
    void AlsPDFspeichern1Click();

    // --- undo and redo ---
    void Rueckgaengig1Click();
    void Wiederholen1Click();

    // --- cut, insert, delete and search ---
    void Button_Frage_ausschneidenClick();
    // The insertion acts on the press, with any mouse button; Shift keeps the question in the
    // buffer. The click that follows does nothing.
    void Button_Frage_einfuegenMouseDown(const platform::MouseEvent& event);
    void Button_Frage_loeschenClick();
    void Button_SuchenClick();
    // Enter in the number field shows the question typed there.
    void FragenPointerEnter();

    // --- exports ---
    // Any press shows the kind's name on the button; the right button switches the kind.
    void Rich_exportMouseDown(const platform::MouseEvent& event);
    void Rich_exportClick();

  private:
    void bindHandlers();
    void oneStepArrow(bool up);
    void oneStep(bool up);
    void markRightAnswer(int answer);
    designer::DesignerContext context();
    // Unsaved changes are saved, dropped or kept as the user answers; false to stay.
    bool settleUnsavedChanges();
    // Speichern; false when the user declined it.
    bool saveToItsFile();
    void showEditState();
    std::optional<designer::PrintedSheet> chosenSheet(bool forPdf);
    // A move that may grow the file; the growth is its step.
    void moveStep(const std::function<void()>& move);

    Program& program_;
    designer::ExportState exportState_;
    GameWindow& game_;
    designer::DesignerState state_;
    designer::EditHistory editHistory_{[this] { return context(); }};
    designer::SheetOutput* sheetOutput_ = nullptr;
    QString designedCaption_;
};
