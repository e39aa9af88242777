/*
 * Writes the text a screen reader speaks into the controls of a form that is already built. Each
 * of the two public functions passes tables of component name and spoken name to one helper, which
 * looks the component up in the form and sets its accessibleName. Names that depend on an answer
 * are put together in a loop over a small table that turns the component's letter into the letter
 * of its place. Both functions must run after the controls have been added, because a control that
 * is not found is passed over.
 */
#include "forms/accessible_names.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace forms {

namespace {

using Names = std::initializer_list<std::pair<QString, QString>>;

// Names the controls the form has; a design without one of them leaves it out.
void nameControls(platform::Form& form, Names names) {
    // The lookup result is tested because it may be null. A misspelt component name therefore
    // raises no error: the control just stays without a spoken name, so a renamed control has to
    // be renamed in these tables too.
    for (const auto& [control, name] : names) {
        if (platform::Control* found = form.find(control)) found->accessibleName = name;
    }
}

// The answer fields' components by the letter of their place: C stands at B and B at C.
constexpr std::pair<char16_t, char16_t> kPlaces[] = {
    {u'A', u'A'}, {u'C', u'B'}, {u'B', u'C'}, {u'D', u'D'}};

}  // namespace

// Form1Controls calls this at the end of its constructor, when the game's own controls and the
// overlays of the class mode are all in the form; the table covers both.
void nameGameWindowControls(platform::Form& form) {
    nameControls(form, {
                           {u"Hintergrundbild"_s, u"Hintergrundbild"_s},
                           {u"Gewinnstufenhintergrund"_s, u"Gewinnleiter"_s},
                           {u"Gewinnzeiger"_s, u"Zeiger der erreichten Gewinnstufe"_s},
                           {u"SicherZeiger"_s, u"Zeiger der gesicherten Gewinnstufe"_s},
                           {u"Anz_FZ1"_s, u"Frage"_s},
                           {u"Anz_FZ2"_s, u"Frage, Zeile 2"_s},
                           {u"Anz_FZ3"_s, u"Frage, Zeile 3"_s},
                           {u"ButtonHintergrund"_s, u"Leiste der Knöpfe"_s},
                           {u"Gewinntafel"_s, u"Gewinn"_s},
                           {u"GGAnzeiger"_s, u"Gesamtgewinn"_s},
                           {u"AutorZeile"_s, u"Autor"_s},
                           {u"Titelzeile"_s, u"Titel"_s},
                           {u"Publikumsjoker"_s, u"Publikumsjoker"_s},
                           {u"Joker_50_weg"_s, u"50:50-Joker verbraucht"_s},
                           {u"Joker_tel_weg"_s, u"Telefon-Joker verbraucht"_s},
                           {u"Joker_pub_weg"_s, u"Nächste-Frage-Joker verbraucht"_s},
                           {u"Click_Jo_50"_s, u"50:50-Joker"_s},
                           {u"Click_Jo_Tel"_s, u"Telefon-Joker"_s},
                           {u"Click_Jo_Pub"_s, u"Nächste-Frage-Joker"_s},
                           {u"Shape1"_s, u"Fragendesigner freischalten"_s},
                           {u"Sprachbild"_s, u"Sprache"_s},
                           {u"NamenEingabe"_s, u"Name für die Bestenliste"_s},
                           {u"Gewinnerliste"_s, u"Bestenliste"_s},
                           {u"Gewinnerliste2"_s, u"Zeilen der Bestenliste"_s},
                           {u"HilfeMemo1"_s, u"Hilfe"_s},
                           {u"Klasse_Anmeldung"_s, u"Anmeldung der Klasse"_s},
                           {u"Klasse_QR"_s, u"QR-Code der Anmeldung"_s},
                           {u"Klasse_Balken"_s, u"Antworten der Klasse"_s},
                           {u"Klasse_Rangliste"_s, u"Rangliste der Klasse"_s},
                       });
    // For the pair C and B the answer text becomes "Antwort B", so Antwort_C, CGelb and Click_C
    // are spoken as answer B, the letter the player sees, and not as C.
    for (const auto& [component, place] : kPlaces) {
        const QString letter(component);
        const QString answer = u"Antwort "_s + QChar(place);
        // Klasse_Balken_ is the one name here that takes the place and not the component letter,
        // since the vote bars are named by screen letter: Klasse_Balken_B gets the share of answer
        // B.
        nameControls(form,
                     {
                         {u"Antwort_"_s + letter, answer},
                         {letter + u"Gelb"_s, answer + u" gewählt"_s},
                         {letter + u"Gruen"_s, answer + u" ist richtig"_s},
                         {u"markFrame"_s + letter, answer + u", Rahmen"_s},
                         {u"markSymbol"_s + letter, answer + u", Zeichen"_s},
                         {u"Click_"_s + letter, answer + u" wählen"_s},
                         {u"Klasse_Balken_"_s + QChar(place), u"Anteil der Klasse für "_s + answer},
                     });
    }
}

void nameDesignerControls(platform::Form& form) {
    nameControls(form, {
                           {u"E_DateiName"_s, u"Bearbeitete Datei"_s},
                           {u"E_TitelZeile"_s, u"Titel"_s},
                           {u"E_AutorZeile"_s, u"Autor"_s},
                           {u"FragenPointer"_s, u"Nummer der Frage"_s},
                           {u"UpDownFragen"_s, u"Andere Frage"_s},
                           {u"UpDown_Fragen_10"_s, u"Schnelldurchlauf 10"_s},
                           {u"UpDown_Fragen_100"_s, u"Schnelldurchlauf 100"_s},
                           {u"FragenPointer10"_s, u"Stand des Schnelldurchlaufs 10"_s},
                           {u"FragenPointer100"_s, u"Stand des Schnelldurchlaufs 100"_s},
                           {u"FragenZahlAnz"_s, u"Zahl der Fragen"_s},
                           {u"ComboBoxFVerteilung"_s, u"Fragenverteilung"_s},
                           {u"Fragentext"_s, u"Fragetext"_s},
                           {u"ComboBoxMin"_s, u"Min"_s},
                           {u"ComboBoxMax"_s, u"Max"_s},
                           {u"SuchBegriffE"_s, u"Suchbegriff"_s},
                           {u"Exporttext"_s, u"Text des Exports nach v 5"_s},
                           {u"ExportMemo"_s, u"Zeilen des Exports nach Excel"_s},
                           {u"HilfeMemoEdit"_s, u"Hilfe"_s},
                           {u"faultyFileFrame"_s, u"Hinweis auf einen Fehler der Datei"_s},
                           {u"faultyFileHint"_s, u"Fehler der geöffneten Datei"_s},
                           {u"faultyFileCheck"_s, u"Datei prüfen"_s},
                       });
    // The designer's fields follow the same swap: E_Antwort_C is spoken as "Antwort B" and
    // RightMark_C as "Antwort B ist richtig".
    for (const auto& [component, place] : kPlaces) {
        const QString answer = u"Antwort "_s + QChar(place);
        nameControls(form, {
                               {u"E_Antwort_"_s + QChar(component), answer},
                               {u"RightMark_"_s + QChar(component), answer + u" ist richtig"_s},
                           });
    }
    // The spelling differs: A_richtig has a small r and the other three a capital one, so a single
    // pattern with the letter filled in would miss a control. The letters here do not pass through
    // kPlaces.
    nameControls(form, {
                           {u"A_richtig"_s, u"Antwort A als richtig markieren"_s},
                           {u"B_Richtig"_s, u"Antwort B als richtig markieren"_s},
                           {u"C_Richtig"_s, u"Antwort C als richtig markieren"_s},
                           {u"D_Richtig"_s, u"Antwort D als richtig markieren"_s},
                       });
}

}  // namespace forms
