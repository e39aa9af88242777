#pragma once

#include <cstdint>

#include "designer/designer_context.h"
#include "designer/designer_state.h"
#include "designer/export_command.h"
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

    std::int32_t currentNumber() const { return state_.currentNumber; }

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

    // --- cut, insert, delete and search ---
    void Button_Frage_ausschneidenClick();
    // The insertion acts on the press, with any mouse button; Shift keeps the question in the
    // buffer. The click that follows does nothing.
    void Button_Frage_einfuegenMouseDown(const platform::MouseEvent& event);
    void Button_Frage_einfuegenClick();
    void Button_Frage_loeschenClick();
    void Button_SuchenClick();

    // --- exports ---
    // Any press shows the kind's name on the button; the right button switches the kind.
    void Rich_exportMouseDown(const platform::MouseEvent& event);
    void Rich_exportClick();

  private:
    void bindHandlers();
    void oneStepArrow(bool up);
    designer::DesignerContext context();

    Program& program_;
    designer::ExportState exportState_;
    GameWindow& game_;
    designer::DesignerState state_;
};
