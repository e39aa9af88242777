#pragma once

#include <array>

#include "forms/classroom_design.h"
#include "platform/form.h"

namespace forms {

// The game window's controls by name, each added to the form by the design as this
// structure is built, in the order of declaration (which is the order they lie in, the
// later over the earlier). Event handlers stay empty; the game window binds them. The link
// label Copyright1 keeps the address it opens in its text.
struct Form1Controls {
    explicit Form1Controls(platform::Form& window);

    // The answer fields by position 1 to 4 (components A to D).
    platform::Control& answerLabel(int position) const;
    platform::Control& yellowBox(int position) const;
    platform::Control& greenBox(int position) const;
    platform::Control& clickField(int position) const;
    platform::Control& markFrame(int position) const;
    platform::Control& markSymbol(int position) const;
    // The labels that show the question and its answers: the font menu changes these.
    std::array<platform::Control*, 7> questionAndAnswerLabels() const;

    platform::Form& form;

    platform::Control& Hintergrundbild;

    platform::Control& Gewinnstufenhintergrund;
    platform::Control& GWStufe_1;
    platform::Control& GWStufe_2;
    platform::Control& GWStufe_3;
    platform::Control& GWStufe_4;
    platform::Control& GWStufe_5;
    platform::Control& GWStufe_6;
    platform::Control& GWStufe_7;
    platform::Control& GWStufe_8;
    platform::Control& GWStufe_9;
    platform::Control& GWStufe_10;
    platform::Control& GWStufe_11;
    platform::Control& GWStufe_12;
    platform::Control& GWStufe_13;
    platform::Control& GWStufe_14;
    platform::Control& GWStufe_15;
    platform::Control& Gewinnzeiger;
    platform::Control& SicherZeiger;

    // Screen order top left, top right, bottom left, bottom right: components A, C, B, D.
    platform::Control& AGelb;
    platform::Control& CGelb;
    platform::Control& BGelb;
    platform::Control& DGelb;
    platform::Control& AGruen;
    platform::Control& CGruen;
    platform::Control& BGruen;
    platform::Control& DGruen;
    platform::Control& Anz_FZ1;
    platform::Control& Anz_FZ2;
    platform::Control& Anz_FZ3;
    platform::Control& Antwort_A;
    platform::Control& Antwort_C;
    platform::Control& Antwort_B;
    platform::Control& Antwort_D;
    // The marks that need no colour: an outline around the box and a symbol at its right
    // end, both shown by the game.
    platform::Control& markFrameA;
    platform::Control& markSymbolA;
    platform::Control& markFrameC;
    platform::Control& markSymbolC;
    platform::Control& markFrameB;
    platform::Control& markSymbolB;
    platform::Control& markFrameD;
    platform::Control& markSymbolD;
    // The click fields lie over the texts so a press anywhere on the box counts.
    platform::Control& Click_A;
    platform::Control& Click_C;
    platform::Control& Click_B;
    platform::Control& Click_D;

    platform::Control& ButtonHintergrund;
    platform::Control& Button_Frage;
    platform::Control& Button_Richtig;
    // In front of Button_Richtig, at the same place.
    platform::Control& Antwortenanzeiger;
    platform::Control& Button_aufhoeren;
    platform::Control& Button_nochmal;
    platform::Control& Button_Ende;
    platform::Control& NamenEingabe;

    platform::Control& Gewinntafel;
    platform::Control& GGAnzeiger;
    platform::Control& AutorZeile;
    // Only its font name is ever reset; it shows nothing in this design.
    platform::Control& Titelzeile;

    platform::Control& Publikumsjoker;
    platform::Control& Joker_50_weg;
    platform::Control& Joker_tel_weg;
    platform::Control& Joker_pub_weg;
    // Above the marks, so a used joker still takes the press (and ignores it).
    platform::Control& Click_Jo_50;
    platform::Control& Click_Jo_Tel;
    platform::Control& Click_Jo_Pub;
    platform::Control& Shape1;

    platform::Control& Copyright1;
    platform::Control& Sprachbild;
    // Over the link label: the list drops down across the top of the window.
    platform::Control& Gewinnerliste;
    // The reading buffer of the best list, beyond the right edge of the window.
    platform::Control& Gewinnerliste2;
    platform::Control& HilfeMemo1;

    platform::Control& Datei1;
    platform::Control& Fragendateiauswaehlen1;
    platform::Control& Fragendateibearbeiten1;
    platform::Control& Schriftart1;
    platform::Control& AuswertungSpeichern1;
    // The best list on paper; shown with the best list's menu.
    platform::Control& rankingPrintItem;
    platform::Control& rankingPdfItem;
    platform::Control& Beende1;
    platform::Control& viewMenu;
    platform::Control& fullScreenItem;
    platform::Control& clearMarksItem;
    platform::Control& Bestenliste2;
    platform::Control& anzeigen1;
    platform::Control& speichern1;
    platform::Control& laden1;
    platform::Control& rankingItem;
    ClassMenu classMenu;
    platform::Control& Hilfe1;

    platform::Control& Timer1;
    platform::Control& Timer2;
    platform::Control& KurzAnzeige;

    ClassroomOverlays classroom;
};

}  // namespace forms

// Fills the game window with its controls, menus and timers as designed.
inline forms::Form1Controls designForm1(platform::Form& form) {
    return forms::Form1Controls(form);
}
