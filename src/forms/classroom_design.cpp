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

constexpr platform::Rgb kGold = 0xE1BC3E;
constexpr unsigned kBold = static_cast<unsigned>(FontStyle::Bold);
// Over the picture above the question: the question and its answers stay in view.
constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 8;
constexpr int kPanelWidth = 608;
constexpr int kPanelHeight = 234;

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

void addJoinPanel(Form& form) {
    addPanel(form, u"Klasse_Anmeldung"_s, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    // The QR code is drawn on this white field, its quiet zone included.
    Control& code = addControl(form, u"Klasse_QR"_s, ControlKind::Shape, 20, 20, 210, 210);
    code.brushColor = kWhite;
    code.penVisible = false;
    code.visible = false;
    addText(form, u"Klasse_Titel"_s, 246, 20, 360, 26, 15, kBold, kWhite).caption =
        u"Mit dem Handy mitspielen"_s;
    addText(form, u"Klasse_Adresse"_s, 246, 52, 360, 24, 13, kBold, kGold);
    addText(form, u"Klasse_PIN"_s, 246, 80, 360, 46, 28, kBold, kWhite);
    addText(form, u"Klasse_Anzahl"_s, 246, 130, 360, 20, 10, kBold, kGold);
    Control& names = addText(form, u"Klasse_Namen"_s, 246, 152, 360, 78, 9, 0, kWhite);
    names.wordWrap = true;
    // While the panel is hidden: how many phones are in, in a corner of the button band.
    addText(form, u"Klasse_Zaehler"_s, 8, 574, 260, 20, 9, kBold, kGold);
}

void addVoteBars(Form& form) {
    using namespace classroom_design;
    addPanel(form, u"Klasse_Balken"_s, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    Control& title = addText(form, u"Klasse_Balken_Titel"_s, 20, 16, 584, 26, 13, kBold, kWhite);
    title.alignment = Alignment::Center;
    for (int row = 0; row < kBarRows; ++row) {
        const QString letter = QString(QChar(u'A' + row));
        const int top = 50 + row * 46;
        addText(form, u"Klasse_Buchstabe_"_s + letter, 24, top, 30, 36, 18, kBold, kGold).caption =
            letter;
        Control& bar = addControl(form, u"Klasse_Balken_"_s + letter, ControlKind::Shape, kBarLeft,
                                  top + 4, kBarMaxWidth, 28);
        bar.shape = ShapeKind::RoundRect;
        bar.brushColor = kGold;
        bar.penColor = kGold;
        bar.visible = false;
        Control& share =
            addText(form, u"Klasse_Anteil_"_s + letter, 488, top + 2, 116, 32, 14, kBold, kWhite);
        share.alignment = Alignment::Right;
    }
}

void addRanking(Form& form) {
    using namespace classroom_design;
    addPanel(form, u"Klasse_Rangliste"_s, 0, 0, kGameWindowWidth, kGameWindowHeight);
    Control& title =
        addText(form, u"Klasse_Rangliste_Titel"_s, 0, 24, kGameWindowWidth, 50, 28, kBold, kGold);
    title.alignment = Alignment::Center;
    for (int place = 1; place <= kRankingPlaces; ++place) {
        const QString number = QString::number(place);
        const int top = 88 + (place - 1) * 48;
        const platform::Rgb color = place <= 3 ? kGold : kWhite;
        addText(form, u"Klasse_Platz_"_s + number, 120, top, 60, 40, 20, kBold, color).caption =
            number + u'.';
        addText(form, u"Klasse_Rang_Name_"_s + number, 190, top, 360, 40, 20, kBold, color);
        Control& points =
            addText(form, u"Klasse_Rang_Punkte_"_s + number, 550, top, 130, 40, 20, kBold, color);
        points.alignment = Alignment::Right;
    }
}

}  // namespace

void addClassMenu(Form& form) {
    addMenu(form, u"Klasse1"_s, u"Klasse"_s);
    addMenuItem(form, u"KlassenmodusStarten1"_s, u"Klasse1"_s, u"Klassenmodus starten"_s);
    addMenuItem(form, u"AnmeldungZeigen1"_s, u"Klasse1"_s, u"Anmeldung zeigen"_s).keyShown = u"K"_s;
    addMenuItem(form, u"AbstimmungSchliessen1"_s, u"Klasse1"_s, u"Abstimmung schließen"_s)
        .keyShown = u"S"_s;
    addMenuItem(form, u"Klassenrangliste1"_s, u"Klasse1"_s, u"Klassenrangliste"_s).keyShown =
        u"R"_s;
    addMenuItem(form, u"NameEntfernen1"_s, u"Klasse1"_s, u"Name entfernen …"_s);
    addMenuItem(form, u"AlleSpielenMit1"_s, u"Klasse1"_s, u"Alle spielen mit"_s);
    addMenuItem(form, u"EigeneNamen1"_s, u"Klasse1"_s, u"Eigene Namen eingeben lassen"_s);
    for (const auto* name :
         {u"AnmeldungZeigen1", u"AbstimmungSchliessen1", u"Klassenrangliste1", u"NameEntfernen1"}) {
        form[QString::fromUtf16(name)].enabled = false;
    }
}

void addEvaluationMenuItem(Form& form) {
    addMenuItem(form, u"AuswertungSpeichern1"_s, u"Datei1"_s, u"Auswertung speichern …"_s).visible =
        false;
}

void addClassroomOverlays(Form& form) {
    addJoinPanel(form);
    addVoteBars(form);
    addRanking(form);
    addTimer(form, u"Klasse_Timer"_s, 200);
}
