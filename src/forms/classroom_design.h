#pragma once

#include <vector>

#include "platform/form.h"

// The class mode's part of the game window, all hidden until the mode starts: the menu
// "Klasse", the evaluation's entry in "Datei", the join panel with its QR code field, the
// small counter of joined phones, the vote bars, the class ranking and the timer that
// closes a vote. They lie over the game in its own colours.

// Where the overlays sit: the bars and the join panel over the picture above the question.
namespace classroom_design {
inline constexpr int kBarRows = 4;
inline constexpr int kBarLeft = 60;
inline constexpr int kBarMaxWidth = 420;
inline constexpr int kRankingPlaces = 10;
}  // namespace classroom_design

namespace forms {

// Datei → "Auswertung speichern …", hidden until the mode first runs.
platform::Control& addEvaluationMenuItem(platform::Form& form, const platform::Control& fileMenu);

// The menu "Klasse"; its entries but the first and the two switches wait for the mode.
struct ClassMenu {
    explicit ClassMenu(platform::Form& form);

    platform::Control& Klasse1;
    platform::Control& KlassenmodusStarten1;
    platform::Control& AnmeldungZeigen1;
    platform::Control& AbstimmungSchliessen1;
    platform::Control& Klassenrangliste1;
    platform::Control& NameEntfernen1;
    platform::Control& AlleSpielenMit1;
    platform::Control& EigeneNamen1;
};

// The overlays over the game, in the order they lie in (the later over the earlier).
struct ClassroomOverlays {
    explicit ClassroomOverlays(platform::Form& form);

    // One row of the vote: Klasse_Buchstabe_X, Klasse_Balken_X and Klasse_Anteil_X.
    struct BarRow {
        platform::Control& letter;
        platform::Control& bar;
        platform::Control& share;
    };
    // One place of the ranking: Klasse_Platz_N, Klasse_Rang_Name_N and Klasse_Rang_Punkte_N.
    struct RankingPlace {
        platform::Control& place;
        platform::Control& name;
        platform::Control& points;
    };

    platform::Control& Klasse_Anmeldung;
    // The QR code is drawn on this white field, its quiet zone included.
    platform::Control& Klasse_QR;
    platform::Control& Klasse_Titel;
    platform::Control& Klasse_Adresse;
    platform::Control& Klasse_PIN;
    platform::Control& Klasse_Anzahl;
    platform::Control& Klasse_Namen;
    // While the panel is hidden: how many phones are in, in a corner of the button band.
    platform::Control& Klasse_Zaehler;

    platform::Control& Klasse_Balken;
    platform::Control& Klasse_Balken_Titel;
    std::vector<BarRow> bars;  // the screen letters A to D

    platform::Control& Klasse_Rangliste;
    platform::Control& Klasse_Rangliste_Titel;
    std::vector<RankingPlace> places;  // places 1 to kRankingPlaces

    platform::Control& Klasse_Timer;
};

}  // namespace forms
