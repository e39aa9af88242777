#include "forms/form1_design.h"

#include <QStringList>
#include <array>

#include "forms/classroom_design.h"
#include "forms/design_constants.h"
#include "forms/design_helpers.h"
#include "forms/ladder_layout.h"

using namespace Qt::StringLiterals;
using namespace forms::detail;
using platform::Alignment;
using platform::Control;
using platform::ControlKind;
using platform::FontStyle;
using platform::Form;
using platform::PenMode;

namespace {

constexpr platform::Rgb kLadderGold = 0xE1BC3E;
constexpr platform::Rgb kSecuredPurple = 0x800080;
constexpr unsigned kBold = static_cast<unsigned>(FontStyle::Bold);
// The button band overlaps the picture's last row.
constexpr int kButtonBandTop = kBackgroundHeight - 1;

const QString kBlankBestListEntry = u"      0 € ----------"_s;

QStringList helpLines() {
    return {
        u"Hinweise zum Programm"_s,
        QString(),
        u"*Spielweise*"_s,
        u"Nach Programmstart wird man automatisch zum Laden einer Fragendatei aufgefordert. "
        u"Hat man eine Datei ausgewählt, kann"_s,
        u"man durch abwechselndes Klicken auf [Frage], auf die richtige Antwort und auf "
        u"[Richtig] spielen."_s,
        u"Eine falsche Antwort führt zum Programmabbruch, die Gewinnsumme schrumpft auf  "
        u"32.000, 1.000 oder 0 €. Der erzielte"_s,
        u"Gewinn kann jederzeit 'mitgenommen' werden, der Durchgang ist damit beendet. Durch "
        u"Klicken auf [Noch einmal]"_s,
        u"bleibt man innerhalb der gleichen Fragendatei und bekommt dann die noch nicht "
        u"benutzten Fragen gestellt."_s,
        QString(),
        QString(),
        u"*Joker*"_s,
        u"Jeder Joker kann nur einmal eingesetzt werden."_s,
        u"50:50      : Zwei falsche Antworten werden ausgeblendet"_s,
        u"Telefon    : Ein (vorher festgelegter) Mitschüler darf helfen"_s,
        u"Ablehnen: Die aktuelle Frage darf abgelehnt werden"_s,
        u"*Tasten*"_s,
        u"A, B, C, D: Antwort   Eingabe: Richtig ?   F: Frage   G: Gewinn mitnehmen   "
        u"1, 2, 3: Joker   N: Noch einmal"_s,
        u"Bild ab: nächster Schritt   Punkt: Bild schwarz (jede Taste: zurück)   "
        u"F11: Vollbild   Esc: Vollbild verlassen"_s,
        u"Weitere Hinweise siehe im 'Handbuch', zu finden in der"_s,
        u"Datei handbuch.html, zu öffnen über den Link „Kwislaro-Handbuch“ oben rechts."_s,
        QString(),
        QString(),
        QString(),
    };
}

Control& addBlueShape(Form& form, const QString& name, int left, int top, int width, int height) {
    Control& shape = addControl(form, name, ControlKind::Shape, left, top, width, height);
    shape.brushColor = kDeepBlue;
    shape.penColor = kDeepBlue;
    return shape;
}

void addBackground(Form& form) {
    Control& background = addControl(form, u"Hintergrundbild"_s, ControlKind::Image, 0, 0,
                                     kGameWindowWidth, kBackgroundHeight);
    background.picture = u":/assets/background.png"_s;
    background.stretch = true;
}

void addLadder(Form& form) {
    addBlueShape(form, u"Gewinnstufenhintergrund"_s, 624, 0, 176, 433);

    const std::array<QString, 16> amountTexts = {
        QString(),    u"100"_s,     u"200"_s,     u"300"_s,       u"500"_s,    u"1.000"_s,
        u"2.000"_s,   u"4.000"_s,   u"8.000"_s,   u"16.000"_s,    u"32.000"_s, u"64.000"_s,
        u"125.000"_s, u"250.000"_s, u"500.000"_s, u"1 Million"_s,
    };
    for (int level = 1; level <= 15; ++level) {
        const bool twoDigits = level >= 10;
        Control& row =
            addControl(form, u"GWStufe_"_s + QString::number(level), ControlKind::Label,
                       twoDigits ? 639 : 650, ladderRow(level), level == 15 ? 154 : 137, 20);
        row.caption = QString::number(level) + u"   €   "_s + amountTexts[level];
        row.color = kDeepBlue;
        // The safe levels stand out in white.
        const bool safeLevel = level % 5 == 0;
        row.font = fontInPixels(u"Arial"_s, 19, kBold, safeLevel ? kWhite : kLadderGold);
    }

    Control& pointer =
        addControl(form, u"Gewinnzeiger"_s, ControlKind::Shape, 632, ladderRow(0), 162, 23);
    pointer.visible = false;
    pointer.brushVisible = false;
    pointer.penColor = kYellow;
    pointer.penWidth = 3;
    pointer.penMode = PenMode::MergePenNot;

    Control& secured = addControl(form, u"SicherZeiger"_s, ControlKind::Shape, 632,
                                  ladderRow(kFirstSecuredLevel), 162, 23);
    secured.visible = false;
    secured.brushVisible = false;
    secured.penColor = kSecuredPurple;
    secured.penWidth = 3;
    secured.penMode = PenMode::NotCopy;
}

struct AnswerField {
    QChar component;     // A..D of the component names
    QChar screenLetter;  // the letter the player sees there
    int boxLeft;
    int boxTop;
    int clickLeft;
    int clickWidth;
    int textLeft;
    int textWidth;
};

// Screen order top left, top right, bottom left, bottom right: components A, C, B, D.
const std::array<AnswerField, 4> kAnswerFields = {{
    {u'A', u'A', 4, 323, 4, 305, 32, 257},
    {u'C', u'B', 314, 323, 313, 305, 340, 257},
    {u'B', u'C', 4, 395, 4, 305, 32, 257},
    {u'D', u'D', 314, 395, 313, 304, 340, 262},
}};

void addAnswerBoxes(Form& form, const QString& suffix, const QString& colour) {
    for (const AnswerField& field : kAnswerFields) {
        Control& box = addControl(form, QString(field.component) + suffix, ControlKind::Image,
                                  field.boxLeft, field.boxTop, 309, 65);
        box.visible = false;
        box.picture = u":/assets/answer_"_s + colour + u'_' + field.screenLetter + u".png"_s;
        box.stretch = true;
    }
}

// The marks that need no colour: an outline around the box and a symbol at its right end,
// both shown by the game.
void addAnswerMarks(Form& form) {
    for (const AnswerField& field : kAnswerFields) {
        Control& frame = addControl(form, u"markFrame"_s + field.component, ControlKind::Image,
                                    field.boxLeft, field.boxTop, 309, 65);
        frame.visible = false;
        frame.picture = u":/assets/mark_frame.png"_s;
        frame.stretch = true;
        Control& symbol = addControl(form, u"markSymbol"_s + field.component, ControlKind::Image,
                                     field.boxLeft + 276, field.boxTop + 19, 26, 26);
        symbol.visible = false;
        symbol.stretch = true;
    }
}

void addQuestionAndAnswers(Form& form) {
    addAnswerBoxes(form, u"Gelb"_s, u"yellow"_s);
    addAnswerBoxes(form, u"Gruen"_s, u"green"_s);

    Control& question = addControl(form, u"Anz_FZ1"_s, ControlKind::Label, 35, 250, 555, 54);
    question.alignment = Alignment::Center;
    question.wordWrap = true;
    question.transparent = true;
    question.font = fontInPoints(u"Arial"_s, 10, kBold);
    // Inside the frame of the question box; a projector makes its text up to 30 pixels high.
    question.fit = {38, 245, 549, 61, question.font.pixelHeight, 30, QString()};
    for (int line = 2; line <= 3; ++line) {
        Control& spare = addControl(form, u"Anz_FZ"_s + QString::number(line), ControlKind::Label,
                                    35, 250 + 17 * (line - 1), 555, 18);
        spare.alignment = Alignment::Center;
        spare.transparent = true;
        spare.font = question.font;
    }

    for (const AnswerField& field : kAnswerFields) {
        Control& text = addControl(form, u"Antwort_"_s + field.component, ControlKind::Label,
                                   field.textLeft, field.boxTop + 6, field.textWidth, 51);
        text.alignment = Alignment::Center;
        text.transparent = true;
        text.font = fontInPoints(u"Arial"_s, 10, kBold);
        // The field right of the letter, inside the frame; all four answers match in size.
        text.fit = {
            field.textLeft, field.boxTop + 5, field.textWidth, 55, text.font.pixelHeight, 26,
            u"answers"_s};
    }
    addAnswerMarks(form);
    // The click fields lie over the texts so a press anywhere on the box counts.
    for (const AnswerField& field : kAnswerFields) {
        Control& click = addControl(form, u"Click_"_s + field.component, ControlKind::Shape,
                                    field.clickLeft, field.boxTop, field.clickWidth, 65);
        makeInvisibleShape(click);
    }
}

Control& addButton(Form& form, const QString& name, const QString& caption, int left, int width) {
    Control& button = addControl(form, name, ControlKind::Button, left, 496, width, 33);
    button.caption = caption;
    button.font = fontInPoints(u"Arial"_s, 10);
    return button;
}

void addButtonBar(Form& form) {
    addBlueShape(form, u"ButtonHintergrund"_s, 0, kButtonBandTop, kGameWindowWidth,
                 kGameWindowHeight - kButtonBandTop);
    // The keyboard focus starts on [Frage].
    ++addButton(form, u"Button_Frage"_s, u"Frage"_s, 40, 73).focusRequests;
    addButton(form, u"Button_Richtig"_s, u"Richtig ?"_s, 136, 73).visible = false;
    // In front of Button_Richtig, at the same place.
    Control& reveal = addButton(form, u"Antwortenanzeiger"_s, u"Antworten"_s, 136, 73);
    reveal.visible = false;
    addButton(form, u"Button_aufhoeren"_s, u"Gewinn mitnehmen"_s, 232, 145);
    addButton(form, u"Button_nochmal"_s, u"Noch einmal"_s, 512, 153).visible = false;
    addButton(form, u"Button_Ende"_s, u"Ende"_s, 680, 97);

    Control& name = addControl(form, u"NamenEingabe"_s, ControlKind::Edit, 232, 496, 265, 25);
    name.visible = false;
    name.text = u"Gib hier deinen Namen ein!"_s;
    name.font = fontInPixels(u"Arial"_s, 15);
}

void addBoards(Form& form) {
    Control& board = addControl(form, u"Gewinntafel"_s, ControlKind::Label, 200, 189, 425, 48);
    board.visible = false;
    board.alignment = Alignment::Center;
    board.color = kWhite;
    board.font = fontInPoints(u"Arial"_s, 30, kBold);

    Control& total = addControl(form, u"GGAnzeiger"_s, ControlKind::Label, 0, 219, 201, 18);
    total.visible = false;
    total.caption = u" Gesamtgewinn:  0 €"_s;
    total.color = kYellow;
    total.font = fontInPixels(u"Arial"_s, 15, kBold);

    Control& author = addControl(form, u"AutorZeile"_s, ControlKind::Label, 200, 46, 425, 18);
    author.visible = false;
    author.alignment = Alignment::Center;
    author.color = kBlack;
    author.font = fontInPixels(u"Arial"_s, 15, kBold, kYellow);

    // Only its font name is ever reset; it shows nothing in this design.
    Control& title = addControl(form, u"Titelzeile"_s, ControlKind::Label, 200, 28, 425, 18);
    title.visible = false;
    title.alignment = Alignment::Center;
    title.transparent = true;
}

struct Joker {
    QString suffix;
    QString hint;
    int clickLeft;
    int clickWidth;
    int markLeft;
    int markWidth;
};

void addJokers(Form& form) {
    const std::array<Joker, 3> jokers = {{
        {u"50"_s, u"50:50-Joker"_s, 640, 49, 633, 60},
        {u"Tel"_s, u"Telefon-Joker"_s, 690, 53, 691, 56},
        {u"Pub"_s, u"Nächste-Frage-Joker"_s, 744, 53, 744, 54},
    }};

    Control& audience = addControl(form, u"Publikumsjoker"_s, ControlKind::Image, 745, 444, 49, 34);
    audience.visible = false;
    audience.picture = u":/assets/audience.png"_s;
    audience.stretch = true;

    for (const Joker& joker : jokers) {
        // A used joker keeps its symbol, dimmed and crossed out in red.
        const QString markName = u"Joker_"_s + joker.suffix.toLower() + u"_weg"_s;
        Control& mark = addControl(form, markName, ControlKind::Image, joker.markLeft, 440,
                                   joker.markWidth, 40);
        mark.visible = false;
        mark.picture = u":/assets/joker_used_"_s + joker.suffix.toLower() + u".png"_s;
        mark.stretch = true;
    }
    // Above the marks, so a used joker still takes the press (and ignores it).
    for (const Joker& joker : jokers) {
        Control& click = addControl(form, u"Click_Jo_"_s + joker.suffix, ControlKind::Shape,
                                    joker.clickLeft, 440, joker.clickWidth, 41);
        makeInvisibleShape(click);
        click.hint = joker.hint;
        click.showHint = true;
    }

    Control& unlock = addControl(form, u"Shape1"_s, ControlKind::Shape, 608, 48, 17, 17);
    makeInvisibleShape(unlock);
    unlock.hint = u"Nächste-Frage-Joker"_s;
    unlock.showHint = true;
}

void addShellControls(Form& form) {
    Control& link = addControl(form, u"Copyright1"_s, ControlKind::LinkLabel, 632, 3, 161, 18);
    link.caption = u"Kwislaro-Handbuch"_s;  // the address comes from the settings
    link.alignment = Alignment::Center;
    link.color = kDeepBlue;
    link.font = fontInPixels(u"Arial"_s, 13, static_cast<unsigned>(FontStyle::Underline), kYellow);

    Control& language = addControl(form, u"Sprachbild"_s, ControlKind::Image, 736, 528, 57, 65);
    language.picture = u":/assets/language_logo.png"_s;

    // Over the link label: the list drops down across the top of the window.
    QStringList blankEntries;
    for (int i = 0; i < 25; ++i) blankEntries << kBlankBestListEntry;
    Control& bestList =
        addControl(form, u"Gewinnerliste"_s, ControlKind::ComboBox, 104, 0, 665, 23);
    bestList.visible = false;
    bestList.text = u"Gewinnerliste"_s;
    bestList.items = blankEntries;
    bestList.dropDownCount = 26;
    bestList.font = fontInPixels(u"Courier New"_s, 15);

    // The reading buffer of the best list, beyond the right edge of the window.
    Control& buffer = addControl(form, u"Gewinnerliste2"_s, ControlKind::ListBox, 816, 8, 121, 97);
    buffer.visible = false;

    addHelpMemo(form, u"HilfeMemo1"_s, 580, helpLines(), fontInPixels(u"Arial"_s, 13));
}

void addMenus(Form& form) {
    addMenu(form, u"Datei1"_s, u"Datei"_s);
    addMenuItem(form, u"Fragendateiauswaehlen1"_s, u"Datei1"_s, u"Fragendatei öffnen"_s);
    Control& edit =
        addMenuItem(form, u"Fragendateibearbeiten1"_s, u"Datei1"_s, u"Fragendatei bearbeiten"_s);
    edit.visible = false;
    edit.enabled = false;
    addMenuItem(form, u"Schriftart1"_s, u"Datei1"_s, u"Schriftart"_s);
    addEvaluationMenuItem(form);
    // The best list on paper; shown with the best list's menu.
    addMenuItem(form, u"rankingPrintItem"_s, u"Datei1"_s, u"Bestenliste drucken …"_s).visible =
        false;
    addMenuItem(form, u"rankingPdfItem"_s, u"Datei1"_s, u"Bestenliste als PDF …"_s).visible = false;
    addMenuItem(form, u"Beende1"_s, u"Datei1"_s, u"Beenden"_s);

    addMenu(form, u"viewMenu"_s, u"Ansicht"_s);
    addMenuItem(form, u"fullScreenItem"_s, u"viewMenu"_s, u"Vollbild"_s).keyShown = u"F11"_s;
    addMenuItem(form, u"clearMarksItem"_s, u"viewMenu"_s, u"Deutliche Markierungen"_s).checked =
        true;

    addMenu(form, u"Bestenliste2"_s, u"Bestenliste"_s).visible = false;
    addMenuItem(form, u"anzeigen1"_s, u"Bestenliste2"_s, u"anzeigen"_s);
    addMenuItem(form, u"speichern1"_s, u"Bestenliste2"_s, u"speichern"_s).visible = false;
    addMenuItem(form, u"laden1"_s, u"Bestenliste2"_s, u"laden"_s);
    addMenuItem(form, u"rankingItem"_s, u"Bestenliste2"_s, u"Rangliste zeigen"_s).keyShown = u"R"_s;

    addClassMenu(form);
    addMenu(form, u"Hilfe1"_s, u"Hilfe"_s);
}

void addTimers(Form& form) {
    addTimer(form, u"Timer1"_s, 40);
    addTimer(form, u"Timer2"_s, 40);
    addTimer(form, u"KurzAnzeige"_s, 100);
}

}  // namespace

void designForm1(Form& form) {
    form.caption = kProgramTitle;
    form.clientWidth = kGameWindowWidth;
    form.clientHeight = kGameWindowHeight;
    form.color = kWhite;

    addBackground(form);
    addLadder(form);
    addQuestionAndAnswers(form);
    addButtonBar(form);
    addBoards(form);
    addJokers(form);
    addShellControls(form);
    addMenus(form);
    addTimers(form);
    addClassroomOverlays(form);
}
