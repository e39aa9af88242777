#pragma once

#include "forms/faulty_file_hint_design.h"
#include "platform/form.h"

namespace forms {

// The question designer window's controls by name, each added to the form by the design as
// this structure is built, in the order of declaration (the later over the earlier). Event
// handlers stay empty; the designer window binds them.
struct Form2Controls {
    explicit Form2Controls(platform::Form& window);

    // The field that shows answer 1 to 4. Answer 2 sits at the place lettered "C" and
    // answer 3 at "B", so the component names follow the answers, not the letters.
    platform::Control& answerField(int answer) const;
    // The mark beside the letter of answer 1 to 4.
    platform::Control& rightMark(int answer) const;

    platform::Form& form;

    platform::Control& Label1;
    platform::Control& E_DateiName;
    platform::Control& Label7;
    platform::Control& E_TitelZeile;
    platform::Control& Label6;
    platform::Control& E_AutorZeile;

    platform::Control& Label2;
    platform::Control& FragenPointer;
    platform::Control& UpDownFragen;
    platform::Control& UpDown_Fragen_10;
    platform::Control& UpDown_Fragen_100;
    // The ten-step and hundred-step values are kept out of sight.
    platform::Control& FragenPointer10;
    platform::Control& FragenPointer100;
    platform::Control& LabelFragenZahl;
    platform::Control& FragenZahlAnz;
    platform::Control& Label5;
    platform::Control& ComboBoxFVerteilung;

    platform::Control& Fragentext;
    // Components A, C above and B, D below: each letter names the place, not the component.
    platform::Control& A_richtig;
    platform::Control& E_Antwort_A;
    // Below each letter, shown while its answer is marked right.
    platform::Control& RightMark_A;
    platform::Control& B_Richtig;
    platform::Control& E_Antwort_C;
    platform::Control& RightMark_C;
    platform::Control& C_Richtig;
    platform::Control& E_Antwort_B;
    platform::Control& RightMark_B;
    platform::Control& D_Richtig;
    platform::Control& E_Antwort_D;
    platform::Control& RightMark_D;

    platform::Control& Label3;
    platform::Control& ComboBoxMin;
    platform::Control& Label4;
    platform::Control& ComboBoxMax;
    platform::Control& Hinweis_3_Zeilen;
    platform::Control& Hinweis_richtige_Antwort;

    platform::Control& Button_Frage_ausschneiden;
    platform::Control& Button_Frage_einfuegen;
    platform::Control& Button_Frage_loeschen;
    platform::Control& Rich_export;
    platform::Control& Button_Suchen;
    // Below the search button, opened by its first click.
    platform::Control& SuchBegriffE;
    platform::Control& Exporttext;
    // Shown after a file was opened that the game's reader stops in.
    FaultyFileHint faultyFile;
    platform::Control& ExportMemo;

    platform::Control& HilfeMemoEdit;

    platform::Control& Datei1;
    platform::Control& ffnen1;
    platform::Control& Importieren1;
    platform::Control& Speichern1;
    platform::Control& Speichernunter1;
    platform::Control& Pruefen1;
    platform::Control& learningPlatformExport;
    platform::Control& exportGift;
    platform::Control& exportXml;
    platform::Control& exportAiken;
    platform::Control& N1;
    platform::Control& Drucken1;
    platform::Control& AlsPDFspeichern1;
    platform::Control& N2;
    platform::Control& Beenden1;
    platform::Control& Bearbeiten1;
    platform::Control& Rueckgaengig1;
    platform::Control& Wiederholen1;
    platform::Control& HilfeFragendesigner;
};

}  // namespace forms

// Fills the question designer window with its controls and menus as designed.
inline forms::Form2Controls designForm2(platform::Form& form) {
    return forms::Form2Controls(form);
}
