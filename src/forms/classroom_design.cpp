/*
 * Adds the class mode's menu and overlays to the game form and keeps references to them in
 * ClassMenu and ClassroomOverlays. Small local builders set the shared look, and each returns its
 * control so that calls can be nested inside a constructor's initialiser list. The overlays start
 * hidden and the timer stopped. A control added later lies over an earlier one, so each panel has
 * to be added before the texts, the code field and the bars that belong on it.
 */
#include "forms/classroom_design.h"

#include "forms/design_constants.h"
#include "forms/design_helpers.h"

using namespace Qt::StringLiterals;
using namespace forms::detail;
using platform::Alignment;
using platform::Control;
using platform::ControlKind;
using platform::FontStyle;
using platform::Form;
using platform::ShapeKind;

namespace {

// The same value as kLadderGold in the game window's design; change both together to keep the
// overlays in the game's colours.
constexpr platform::Rgb kGold = 0xE1BC3E;
constexpr unsigned kBold = static_cast<unsigned>(FontStyle::Bold);
// Over the picture above the question: the question and its answers stay in view.
constexpr int kPanelLeft = 8;
// The panel ends at x 616 and y 236, so it stops short of the ladder, which starts at 624, and of
// the question's text area, which starts at 245.
constexpr int kPanelTop = 8;
constexpr int kPanelWidth = 608;
constexpr int kPanelHeight = 228;

Control& addPanel(Form& form, const QString& name, int left, int top, int width, int height) {
    Control& panel = addControl(form, name, ControlKind::Shape, left, top, width, height);
    panel.shape = ShapeKind::RoundRect;
    panel.brushColor = kDeepBlue;
    panel.penColor = kGold;
    panel.penWidth = 2;
    panel.visible = false;
    return panel;
}

Control& addText(Form& form, const QString& name, int left, int top, int width, int height,
                 int points, unsigned style, platform::Rgb color) {
    Control& label = addControl(form, name, ControlKind::Label, left, top, width, height);
    label.transparent = true;
    label.font = fontInPoints(u"Arial"_s, points, style, color);
    label.visible = false;
    return label;
}

Control& withCaption(Control& control, const QString& caption) {
    control.caption = caption;
    return control;
}

Control& addQrField(Form& form) {
    Control& code = addControl(form, u"Klasse_QR"_s, ControlKind::Shape, 20, 18, 206, 206);
    code.brushColor = kWhite;
    code.penVisible = false;
    code.visible = false;
    return code;
}

Control& addNames(Form& form) {
    Control& names = addText(form, u"Klasse_Namen"_s, 246, 152, 360, 78, 9, 0, kWhite);
    names.wordWrap = true;
    return names;
}

Control& centred(Control& control) {
    control.alignment = Alignment::Center;
    return control;
}

std::vector<forms::ClassroomOverlays::BarRow> addBarRows(Form& form) {
    using namespace classroom_design;
    // BarRow holds references, so rows can be copied into the vector but not assigned; sorting
    // them or erasing one from the middle would not compile. The same goes for RankingPlace.
    std::vector<forms::ClassroomOverlays::BarRow> rows;
    for (int row = 0; row < kBarRows; ++row) {
        const QString letter = QString(QChar(u'A' + row));
        // Rows start at 50, 96, 142 and 188; the last bar runs from 192 to 220 and stays above the
        // panel's bottom edge at 236.
        const int top = 50 + row * 46;
        Control& shown = withCaption(
            addText(form, u"Klasse_Buchstabe_"_s + letter, 24, top, 30, 36, 18, kBold, kGold),
            letter);
        Control& bar = addControl(form, u"Klasse_Balken_"_s + letter, ControlKind::Shape, kBarLeft,
                                  top + 4, kBarMaxWidth, 28);
        bar.shape = ShapeKind::RoundRect;
        bar.brushColor = kGold;
        bar.penColor = kGold;
        bar.visible = false;
        Control& share =
            addText(form, u"Klasse_Anteil_"_s + letter, 488, top + 2, 116, 32, 14, kBold, kWhite);
        share.alignment = Alignment::Right;
        rows.push_back({shown, bar, share});
    }
    return rows;
}

std::vector<forms::ClassroomOverlays::RankingPlace> addRankingPlaces(Form& form) {
    using namespace classroom_design;
    std::vector<forms::ClassroomOverlays::RankingPlace> places;
    for (int place = 1; place <= kRankingPlaces; ++place) {
        const QString number = QString::number(place);
        // Place 1 starts at 88 and place 10 at 520, ending at 560 in a window 600 high. One more
        // place would already reach below the window's edge.
        const int top = 88 + (place - 1) * 48;
        const platform::Rgb color = place <= 3 ? kGold : kWhite;
        Control& shown = withCaption(
            addText(form, u"Klasse_Platz_"_s + number, 120, top, 60, 40, 20, kBold, color),
            number + u'.');
        Control& name =
            addText(form, u"Klasse_Rang_Name_"_s + number, 190, top, 360, 40, 20, kBold, color);
        Control& points =
            addText(form, u"Klasse_Rang_Punkte_"_s + number, 550, top, 130, 40, 20, kBold, color);
        points.alignment = Alignment::Right;
        places.push_back({shown, name, points});
    }
    return places;
}

Control& waiting(Control& control) {
    control.enabled = false;
    return control;
}

}  // namespace

namespace forms {

// Form1Controls calls this while it adds the other entries of Datei, so fileMenu must already be
// in place; its name is what ties the entry to it.
Control& addEvaluationMenuItem(Form& form, const Control& fileMenu) {
    Control& item =
        addMenuItem(form, u"AuswertungSpeichern1"_s, fileMenu, u"Auswertung speichern …"_s);
    item.visible = false;
    return item;
}

// Klasse1 is declared first and so is initialised first, which the entries need because each takes
// it as parent. Moving it down in the struct would pass on a reference that is not yet bound.
ClassMenu::ClassMenu(Form& form)
    : Klasse1(addMenu(form, u"Klasse1"_s, u"Klasse"_s)),
      KlassenmodusStarten1(
          addMenuItem(form, u"KlassenmodusStarten1"_s, Klasse1, u"Klassenmodus starten"_s)),
      AnmeldungZeigen1(waiting(withKeyShown(
          addMenuItem(form, u"AnmeldungZeigen1"_s, Klasse1, u"Anmeldung zeigen"_s), u"K"_s))),
      AbstimmungSchliessen1(waiting(withKeyShown(
          addMenuItem(form, u"AbstimmungSchliessen1"_s, Klasse1, u"Abstimmung schließen"_s),
          u"S"_s))),
      Klassenrangliste1(waiting(withKeyShown(
          addMenuItem(form, u"Klassenrangliste1"_s, Klasse1, u"Klassenrangliste"_s), u"L"_s))),
      NameEntfernen1(
          waiting(addMenuItem(form, u"NameEntfernen1"_s, Klasse1, u"Name entfernen …"_s))),
      AlleSpielenMit1(addMenuItem(form, u"AlleSpielenMit1"_s, Klasse1, u"Alle spielen mit"_s)),
      EigeneNamen1(
          addMenuItem(form, u"EigeneNamen1"_s, Klasse1, u"Eigene Namen eingeben lassen"_s)) {}

// The order of the members in the struct, not of this list, decides what lies over what.
// Klasse_Rangliste fills the whole window and comes after both smaller panels, so it covers them
// when shown, and its title and places come after it.
ClassroomOverlays::ClassroomOverlays(Form& form)
    : Klasse_Anmeldung(
          addPanel(form, u"Klasse_Anmeldung"_s, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight)),
      Klasse_QR(addQrField(form)),
      Klasse_Titel(
          withCaption(addText(form, u"Klasse_Titel"_s, 246, 20, 360, 26, 15, kBold, kWhite),
                      u"Mit dem Handy mitspielen"_s)),
      Klasse_Adresse(addText(form, u"Klasse_Adresse"_s, 246, 52, 360, 24, 13, kBold, kGold)),
      Klasse_PIN(addText(form, u"Klasse_PIN"_s, 246, 80, 360, 46, 28, kBold, kWhite)),
      Klasse_Anzahl(addText(form, u"Klasse_Anzahl"_s, 246, 130, 360, 20, 10, kBold, kGold)),
      Klasse_Namen(addNames(form)),
      Klasse_Zaehler(addText(form, u"Klasse_Zaehler"_s, 8, 574, 260, 20, 9, kBold, kGold)),
      Klasse_Balken(
          addPanel(form, u"Klasse_Balken"_s, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight)),
      Klasse_Balken_Titel(
          centred(addText(form, u"Klasse_Balken_Titel"_s, 20, 16, 584, 26, 13, kBold, kWhite))),
      bars(addBarRows(form)),
      Klasse_Rangliste(
          addPanel(form, u"Klasse_Rangliste"_s, 0, 0, kGameWindowWidth, kGameWindowHeight)),
      Klasse_Rangliste_Titel(centred(addText(form, u"Klasse_Rangliste_Titel"_s, 0, 24,
                                             kGameWindowWidth, 50, 28, kBold, kGold))),
      places(addRankingPlaces(form)),
      Klasse_Timer(addTimer(form, u"Klasse_Timer"_s, 200)) {}

}  // namespace forms
