/*
 * Builds the game window in one go: the constructor of Form1Controls sizes the form, adds the
 * controls through small builders and then gives them their spoken names. The class keeps
 * references, so other code can reach the controls as members or, for the answers, by position
 * through the accessors at the end. Controls lie over one another in the order they are added, so
 * an answer's boxes come first, then its text and marks, then its click field. Four AnswerField
 * records place these parts; in them component B carries the screen letter C, and component C the
 * letter B.
 */
#include "forms/form1_design.h"

#include <QStringList>
#include <array>

#include "forms/accessible_names.h"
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
// Where an answer's mark symbol starts in its box; the answer's text keeps left of it.
constexpr int kMarkSymbolOffset = 276;

const QString kBlankBestListEntry = u"      0 € ----------"_s;

// A comma ends one line of the help: neighbouring literals without a comma between them join into
// one line, and an empty QString gives a blank line. A dropped comma would silently merge two
// lines.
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
        // The handbook's two lines keep their place; the keys of the ranking and the class
        // mode follow them.
        u"R: Rangliste   K: Anmeldung zeigen   S: Abstimmung schließen   L: Klassenrangliste   "
        u"(K, S, L im Klassenmodus)"_s,
        QString(),
    };
}

Control& addBlueShape(Form& form, const QString& name, int left, int top, int width, int height) {
    Control& shape = addControl(form, name, ControlKind::Shape, left, top, width, height);
    shape.brushColor = kDeepBlue;
    shape.penColor = kDeepBlue;
    return shape;
}

// Returns the form it was given so that the form member can be initialised with it; the window
// thus has its size and colour before a control is added.
Form& designWindow(Form& form) {
    form.caption = kProgramTitle;
    form.clientWidth = kGameWindowWidth;
    form.clientHeight = kGameWindowHeight;
    form.color = kWhite;
    return form;
}

Control& addBackground(Form& form) {
    Control& background = addControl(form, u"Hintergrundbild"_s, ControlKind::Image, 0, 0,
                                     kGameWindowWidth, kBackgroundHeight);
    background.picture = u":/assets/background.png"_s;
    background.stretch = true;
    return background;
}

// level must lie between 1 and 15. The empty text at index 0 lets the level index the amounts
// directly, and operator[] does not check the bounds, so 16 would read past the end.
Control& addLadderStep(Form& form, int level) {
    static const std::array<QString, 16> amountTexts = {
        QString(),    u"100"_s,     u"200"_s,     u"300"_s,       u"500"_s,    u"1.000"_s,
        u"2.000"_s,   u"4.000"_s,   u"8.000"_s,   u"16.000"_s,    u"32.000"_s, u"64.000"_s,
        u"125.000"_s, u"250.000"_s, u"500.000"_s, u"1 Million"_s,
    };
    // Levels from 10 on start 11 pixels further left, which makes room for the second digit. Level
    // 15 is wider to hold "1 Million" and ends at 639 + 154 = 793, inside the ladder's right edge
    // at 800.
    const bool twoDigits = level >= 10;
    Control& row = addControl(form, u"GWStufe_"_s + QString::number(level), ControlKind::Label,
                              twoDigits ? 639 : 650, ladderRow(level), level == 15 ? 154 : 137, 20);
    row.caption = QString::number(level) + u"   €   "_s + amountTexts[level];
    row.color = kDeepBlue;
    // The safe levels stand out in white.
    const bool safeLevel = level % 5 == 0;
    row.font = fontInPixels(u"Arial"_s, 19, kBold, safeLevel ? kWhite : kLadderGold);
    return row;
}

// An outline 162 wide and 23 high round a row 20 high; without a fill it leaves the row's text
// readable. Gewinnzeiger is built at level 0, which has no step of its own, so ladderRow has to
// accept 0.
Control& addPointer(Form& form, const QString& name, int level, platform::Rgb colour,
                    PenMode mode) {
    Control& pointer = addControl(form, name, ControlKind::Shape, 632, ladderRow(level), 162, 23);
    pointer.visible = false;
    pointer.brushVisible = false;
    pointer.penColor = colour;
    pointer.penWidth = 3;
    pointer.penMode = mode;
    return pointer;
}

// All that tells one answer from another, so builders written once serve all four. component goes
// into the control names and screenLetter into the picture's file name; mixing them up would show
// the wrong letter or break a lookup by name. The remaining numbers are pixels in the game window.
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

// A and B share the left column at 4, C and D the right one at 314; A and C share the upper row at
// 323, B and D the lower one at 395. Read by screen letter, that gives A and B above C and D.
const AnswerField kFieldA{u'A', u'A', 4, 323, 4, 305, 32, 257};
const AnswerField kFieldC{u'C', u'B', 314, 323, 313, 305, 340, 257};
const AnswerField kFieldB{u'B', u'C', 4, 395, 4, 305, 32, 257};
const AnswerField kFieldD{u'D', u'D', 314, 395, 313, 304, 340, 262};

// kFieldC with Gelb and yellow makes the control CGelb with the picture answer_yellow_B.png: name
// by component, picture by what the player sees. An answer's yellow and green box share one place,
// and the green ones are added later, so green covers yellow when both are shown.
Control& addAnswerBox(Form& form, const AnswerField& field, const QString& suffix,
                      const QString& colour) {
    Control& box = addControl(form, QString(field.component) + suffix, ControlKind::Image,
                              field.boxLeft, field.boxTop, 309, 65);
    box.visible = false;
    box.picture = u":/assets/answer_"_s + colour + u'_' + field.screenLetter + u".png"_s;
    box.stretch = true;
    return box;
}
Control& addYellowBox(Form& form, const AnswerField& field) {
    return addAnswerBox(form, field, u"Gelb"_s, u"yellow"_s);
}
Control& addGreenBox(Form& form, const AnswerField& field) {
    return addAnswerBox(form, field, u"Gruen"_s, u"green"_s);
}

Control& addQuestionLine(Form& form, int line) {
    const bool first = line == 1;
    Control& label = addControl(form, u"Anz_FZ"_s + QString::number(line), ControlKind::Label, 35,
                                250 + 17 * (line - 1), 555, first ? 54 : 18);
    label.alignment = Alignment::Center;
    label.wordWrap = first;
    label.transparent = true;
    // The font must be set before fit, which takes one of its heights from font.pixelHeight.
    label.font = fontInPoints(u"Arial"_s, 10, kBold);
    // Inside the frame of the question box; a projector makes its text up to 30 pixels high.
    if (first) label.fit = {38, 245, 549, 61, label.font.pixelHeight, 30, QString()};
    return label;
}

Control& addAnswerText(Form& form, const AnswerField& field) {
    Control& text = addControl(form, u"Antwort_"_s + field.component, ControlKind::Label,
                               field.textLeft, field.boxTop + 6, field.textWidth, 51);
    text.alignment = Alignment::Center;
    text.transparent = true;
    text.font = fontInPoints(u"Arial"_s, 10, kBold);
    // The field right of the letter and left of the mark symbol, inside the frame; all four
    // answers match in size.
    const int markSymbolLeft = field.boxLeft + kMarkSymbolOffset;
    // The width comes from the mark symbol and not from textWidth: for A it is 4 + 276 - 4 - 32 =
    // 244, so the text ends at 276, 4 pixels before the symbol at 280. For C it is 590 - 4 - 340 =
    // 246. The group name is the same for all four, which ties their sizes together.
    text.fit = {field.textLeft,
                field.boxTop + 5,
                markSymbolLeft - 4 - field.textLeft,
                55,
                text.font.pixelHeight,
                26,
                u"answers"_s};
    return text;
}

Control& addMarkFrame(Form& form, const AnswerField& field) {
    Control& frame = addControl(form, u"markFrame"_s + field.component, ControlKind::Image,
                                field.boxLeft, field.boxTop, 309, 65);
    frame.visible = false;
    frame.picture = u":/assets/mark_frame.png"_s;
    frame.stretch = true;
    return frame;
}

// No picture is set here, so the symbol needs one before showing it has an effect. It stands in
// the middle of the box's height, 19 pixels down in 65 with 26 of its own, and ends 7 pixels
// before the right edge.
Control& addMarkSymbol(Form& form, const AnswerField& field) {
    Control& symbol = addControl(form, u"markSymbol"_s + field.component, ControlKind::Image,
                                 field.boxLeft + kMarkSymbolOffset, field.boxTop + 19, 26, 26);
    symbol.visible = false;
    symbol.stretch = true;
    return symbol;
}

// visible stays untouched, so the field is there for clicks although nothing is drawn. It is added
// after the boxes, texts and marks so that none of them covers it.
Control& addClickField(Form& form, const AnswerField& field) {
    Control& click = addControl(form, u"Click_"_s + field.component, ControlKind::Shape,
                                field.clickLeft, field.boxTop, field.clickWidth, 65);
    makeInvisibleShape(click);
    return click;
}

// The buttons stand in one row at y 496. Button_Richtig and Antwortenanzeiger both get left 136
// and width 73, so they occupy the same place and one would cover the other if both were shown;
// both begin hidden.
Control& addButton(Form& form, const QString& name, const QString& caption, int left, int width,
                   bool visible = true) {
    Control& button = addControl(form, name, ControlKind::Button, left, 496, width, 33);
    button.caption = caption;
    button.font = fontInPoints(u"Arial"_s, 10);
    button.visible = visible;
    return button;
}

Control& addFirstButton(Form& form) {
    Control& button = addButton(form, u"Button_Frage"_s, u"Frage"_s, 40, 73);
    // The keyboard focus starts on [Frage].
    ++button.focusRequests;
    return button;
}

// Runs from 232 to 497 in the button row, over the place of [Gewinn mitnehmen] at 232 to 377, and
// ends before [Noch einmal] at 512.
Control& addNameField(Form& form) {
    Control& name = addControl(form, u"NamenEingabe"_s, ControlKind::Edit, 232, 496, 265, 25);
    name.visible = false;
    name.text = u"Gib hier deinen Namen ein!"_s;
    name.font = fontInPixels(u"Arial"_s, 15);
    return name;
}

Control& addPrizeBoard(Form& form) {
    Control& board = addControl(form, u"Gewinntafel"_s, ControlKind::Label, 200, 189, 425, 48);
    board.visible = false;
    board.alignment = Alignment::Center;
    board.color = kWhite;
    board.font = fontInPoints(u"Arial"_s, 30, kBold);
    return board;
}

Control& addTotal(Form& form) {
    Control& total = addControl(form, u"GGAnzeiger"_s, ControlKind::Label, 0, 219, 201, 18);
    total.visible = false;
    total.caption = u" Gesamtgewinn:  0 €"_s;
    total.color = kYellow;
    total.font = fontInPixels(u"Arial"_s, 15, kBold);
    return total;
}

Control& addAuthorLine(Form& form) {
    Control& author = addControl(form, u"AutorZeile"_s, ControlKind::Label, 200, 46, 425, 18);
    author.visible = false;
    author.alignment = Alignment::Center;
    author.color = kBlack;
    author.font = fontInPixels(u"Arial"_s, 15, kBold, kYellow);
    return author;
}

Control& addTitleLine(Form& form) {
    Control& title = addControl(form, u"Titelzeile"_s, ControlKind::Label, 200, 28, 425, 18);
    title.visible = false;
    title.alignment = Alignment::Center;
    title.transparent = true;
    return title;
}

Control& addAudienceJoker(Form& form) {
    Control& audience = addControl(form, u"Publikumsjoker"_s, ControlKind::Image, 745, 444, 49, 34);
    audience.visible = false;
    audience.picture = u":/assets/audience.png"_s;
    audience.stretch = true;
    return audience;
}

// suffix is the part that the names of a joker's controls and its picture share. Mark and click
// area have their own left edge and width, since they differ by a few pixels: for 50 the mark runs
// from 633 to 693 and the click area from 640 to 689.
struct Joker {
    QString suffix;
    QString hint;
    int clickLeft;
    int clickWidth;
    int markLeft;
    int markWidth;
};

const Joker kJoker50{u"50"_s, u"50:50-Joker"_s, 640, 49, 633, 60};
const Joker kJokerTel{u"Tel"_s, u"Telefon-Joker"_s, 690, 53, 691, 56};
const Joker kJokerPub{u"Pub"_s, u"Nächste-Frage-Joker"_s, 744, 53, 744, 54};

// A used joker keeps its symbol, dimmed and crossed out in red.
Control& addJokerMark(Form& form, const Joker& joker) {
    // The mark's name and picture take the suffix in lower case, while the click field takes it as
    // written: Tel gives Joker_tel_weg, joker_used_tel.png and Click_Jo_Tel.
    const QString markName = u"Joker_"_s + joker.suffix.toLower() + u"_weg"_s;
    Control& mark =
        addControl(form, markName, ControlKind::Image, joker.markLeft, 440, joker.markWidth, 40);
    mark.visible = false;
    mark.picture = u":/assets/joker_used_"_s + joker.suffix.toLower() + u".png"_s;
    mark.stretch = true;
    return mark;
}

// Added after the marks, so a mark that is shown does not cover the field; marking a joker as used
// does not by itself switch off its click field or hint.
Control& addJokerClick(Form& form, const Joker& joker) {
    Control& click = addControl(form, u"Click_Jo_"_s + joker.suffix, ControlKind::Shape,
                                joker.clickLeft, 440, joker.clickWidth, 41);
    makeInvisibleShape(click);
    click.hint = joker.hint;
    click.showHint = true;
    return click;
}

// Sits on the right end of the author line, which stops at 625 like this field, and is added later
// so that the line does not cover it.
Control& addUnlockField(Form& form) {
    Control& unlock = addControl(form, u"Shape1"_s, ControlKind::Shape, 608, 48, 17, 17);
    makeInvisibleShape(unlock);
    unlock.hint = u"Nächste-Frage-Joker"_s;
    unlock.showHint = true;
    return unlock;
}

// The help text quotes this caption, so the two have to change together.
Control& addHandbookLink(Form& form) {
    Control& link = addControl(form, u"Copyright1"_s, ControlKind::LinkLabel, 632, 3, 161, 18);
    link.caption = u"Kwislaro-Handbuch"_s;  // the address comes from the settings
    link.alignment = Alignment::Center;
    link.color = kDeepBlue;
    link.font = fontInPixels(u"Arial"_s, 13, static_cast<unsigned>(FontStyle::Underline), kYellow);
    return link;
}

Control& addLanguagePicture(Form& form) {
    Control& language = addControl(form, u"Sprachbild"_s, ControlKind::Image, 736, 528, 57, 65);
    language.picture = u":/assets/language_logo.png"_s;
    return language;
}

Control& addBestList(Form& form) {
    QStringList blankEntries;
    for (int i = 0; i < 25; ++i) blankEntries << kBlankBestListEntry;
    Control& bestList =
        addControl(form, u"Gewinnerliste"_s, ControlKind::ComboBox, 104, 0, 665, 23);
    bestList.visible = false;
    bestList.text = u"Gewinnerliste"_s;
    bestList.items = blankEntries;
    bestList.dropDownCount = 26;
    bestList.font = fontInPixels(u"Courier New"_s, 15);
    return bestList;
}

// Placed at 816, to the right of the window's 800 pixels, and hidden as well, so its lines stay
// out of the player's view.
Control& addBestListBuffer(Form& form) {
    Control& buffer = addControl(form, u"Gewinnerliste2"_s, ControlKind::ListBox, 816, 8, 121, 97);
    buffer.visible = false;
    return buffer;
}

Control& hidden(Control& control) {
    control.visible = false;
    return control;
}

Control& hiddenAndDisabled(Control& control) {
    control.visible = false;
    control.enabled = false;
    return control;
}

Control& checked(Control& control) {
    control.checked = true;
    return control;
}

}  // namespace

namespace forms {

// C++ initialises members in the order the class declares them, whatever the order here. form must
// therefore come first, as the other initialisers use it, and a menu must come before its items.
// classroom has to come last for its overlays to lie over the rest of the window, the help memo
// included.
Form1Controls::Form1Controls(Form& window)
    : form(designWindow(window)),
      Hintergrundbild(addBackground(form)),
      Gewinnstufenhintergrund(addBlueShape(form, u"Gewinnstufenhintergrund"_s, 624, 0, 176, 433)),
      GWStufe_1(addLadderStep(form, 1)),
      GWStufe_2(addLadderStep(form, 2)),
      GWStufe_3(addLadderStep(form, 3)),
      GWStufe_4(addLadderStep(form, 4)),
      GWStufe_5(addLadderStep(form, 5)),
      GWStufe_6(addLadderStep(form, 6)),
      GWStufe_7(addLadderStep(form, 7)),
      GWStufe_8(addLadderStep(form, 8)),
      GWStufe_9(addLadderStep(form, 9)),
      GWStufe_10(addLadderStep(form, 10)),
      GWStufe_11(addLadderStep(form, 11)),
      GWStufe_12(addLadderStep(form, 12)),
      GWStufe_13(addLadderStep(form, 13)),
      GWStufe_14(addLadderStep(form, 14)),
      GWStufe_15(addLadderStep(form, 15)),
      Gewinnzeiger(addPointer(form, u"Gewinnzeiger"_s, 0, kYellow, PenMode::MergePenNot)),
      SicherZeiger(addPointer(form, u"SicherZeiger"_s, kFirstSecuredLevel, kSecuredPurple,
                              PenMode::NotCopy)),
      AGelb(addYellowBox(form, kFieldA)),
      CGelb(addYellowBox(form, kFieldC)),
      BGelb(addYellowBox(form, kFieldB)),
      DGelb(addYellowBox(form, kFieldD)),
      AGruen(addGreenBox(form, kFieldA)),
      CGruen(addGreenBox(form, kFieldC)),
      BGruen(addGreenBox(form, kFieldB)),
      DGruen(addGreenBox(form, kFieldD)),
      Anz_FZ1(addQuestionLine(form, 1)),
      Anz_FZ2(addQuestionLine(form, 2)),
      Anz_FZ3(addQuestionLine(form, 3)),
      Antwort_A(addAnswerText(form, kFieldA)),
      Antwort_C(addAnswerText(form, kFieldC)),
      Antwort_B(addAnswerText(form, kFieldB)),
      Antwort_D(addAnswerText(form, kFieldD)),
      markFrameA(addMarkFrame(form, kFieldA)),
      markSymbolA(addMarkSymbol(form, kFieldA)),
      markFrameC(addMarkFrame(form, kFieldC)),
      markSymbolC(addMarkSymbol(form, kFieldC)),
      markFrameB(addMarkFrame(form, kFieldB)),
      markSymbolB(addMarkSymbol(form, kFieldB)),
      markFrameD(addMarkFrame(form, kFieldD)),
      markSymbolD(addMarkSymbol(form, kFieldD)),
      Click_A(addClickField(form, kFieldA)),
      Click_C(addClickField(form, kFieldC)),
      Click_B(addClickField(form, kFieldB)),
      Click_D(addClickField(form, kFieldD)),
      ButtonHintergrund(addBlueShape(form, u"ButtonHintergrund"_s, 0, kButtonBandTop,
                                     kGameWindowWidth, kGameWindowHeight - kButtonBandTop)),
      Button_Frage(addFirstButton(form)),
      Button_Richtig(addButton(form, u"Button_Richtig"_s, u"Richtig ?"_s, 136, 73, false)),
      Antwortenanzeiger(addButton(form, u"Antwortenanzeiger"_s, u"Antworten"_s, 136, 73, false)),
      Button_aufhoeren(addButton(form, u"Button_aufhoeren"_s, u"Gewinn mitnehmen"_s, 232, 145)),
      Button_nochmal(addButton(form, u"Button_nochmal"_s, u"Noch einmal"_s, 512, 153, false)),
      Button_Ende(addButton(form, u"Button_Ende"_s, u"Ende"_s, 680, 97)),
      NamenEingabe(addNameField(form)),
      Gewinntafel(addPrizeBoard(form)),
      GGAnzeiger(addTotal(form)),
      AutorZeile(addAuthorLine(form)),
      Titelzeile(addTitleLine(form)),
      Publikumsjoker(addAudienceJoker(form)),
      Joker_50_weg(addJokerMark(form, kJoker50)),
      Joker_tel_weg(addJokerMark(form, kJokerTel)),
      Joker_pub_weg(addJokerMark(form, kJokerPub)),
      Click_Jo_50(addJokerClick(form, kJoker50)),
      Click_Jo_Tel(addJokerClick(form, kJokerTel)),
      Click_Jo_Pub(addJokerClick(form, kJokerPub)),
      Shape1(addUnlockField(form)),
      Copyright1(addHandbookLink(form)),
      Sprachbild(addLanguagePicture(form)),
      Gewinnerliste(addBestList(form)),
      Gewinnerliste2(addBestListBuffer(form)),
      HilfeMemo1(
          addHelpMemo(form, u"HilfeMemo1"_s, 580, helpLines(), fontInPixels(u"Arial"_s, 13))),
      Datei1(addMenu(form, u"Datei1"_s, u"Datei"_s)),
      Fragendateiauswaehlen1(
          addMenuItem(form, u"Fragendateiauswaehlen1"_s, Datei1, u"Fragendatei öffnen"_s)),
      Fragendateibearbeiten1(hiddenAndDisabled(
          addMenuItem(form, u"Fragendateibearbeiten1"_s, Datei1, u"Fragendatei bearbeiten"_s))),
      Schriftart1(addMenuItem(form, u"Schriftart1"_s, Datei1, u"Schriftart"_s)),
      AuswertungSpeichern1(addEvaluationMenuItem(form, Datei1)),
      rankingPrintItem(
          hidden(addMenuItem(form, u"rankingPrintItem"_s, Datei1, u"Bestenliste drucken …"_s))),
      rankingPdfItem(
          hidden(addMenuItem(form, u"rankingPdfItem"_s, Datei1, u"Bestenliste als PDF …"_s))),
      Beende1(addMenuItem(form, u"Beende1"_s, Datei1, u"Beenden"_s)),
      viewMenu(addMenu(form, u"viewMenu"_s, u"Ansicht"_s)),
      fullScreenItem(
          withKeyShown(addMenuItem(form, u"fullScreenItem"_s, viewMenu, u"Vollbild"_s), u"F11"_s)),
      clearMarksItem(
          checked(addMenuItem(form, u"clearMarksItem"_s, viewMenu, u"Deutliche Markierungen"_s))),
      Bestenliste2(hidden(addMenu(form, u"Bestenliste2"_s, u"Bestenliste"_s))),
      anzeigen1(addMenuItem(form, u"anzeigen1"_s, Bestenliste2, u"anzeigen"_s)),
      speichern1(hidden(addMenuItem(form, u"speichern1"_s, Bestenliste2, u"speichern"_s))),
      laden1(addMenuItem(form, u"laden1"_s, Bestenliste2, u"laden"_s)),
      rankingItem(withKeyShown(
          addMenuItem(form, u"rankingItem"_s, Bestenliste2, u"Rangliste zeigen"_s), u"R"_s)),
      classMenu(form),
      Hilfe1(addMenu(form, u"Hilfe1"_s, u"Hilfe"_s)),
      Timer1(addTimer(form, u"Timer1"_s, 40)),
      Timer2(addTimer(form, u"Timer2"_s, 40)),
      KurzAnzeige(addTimer(form, u"KurzAnzeige"_s, 100)),
      classroom(form) {
    // Has to wait for the body: by then classroom has added its controls too, and names for
    // controls not yet in the form would be lost.
    nameGameWindowControls(form);
}

// position runs from 1 to 4 in the order of the component letters, not of the screen: 2 gives
// Antwort_B, which the player sees as C. Other values throw std::out_of_range. The same holds for
// the five accessors that follow.
Control& Form1Controls::answerLabel(int position) const {
    return pickByPosition(position, Antwort_A, Antwort_B, Antwort_C, Antwort_D);
}
Control& Form1Controls::yellowBox(int position) const {
    return pickByPosition(position, AGelb, BGelb, CGelb, DGelb);
}
Control& Form1Controls::greenBox(int position) const {
    return pickByPosition(position, AGruen, BGruen, CGruen, DGruen);
}
Control& Form1Controls::clickField(int position) const {
    return pickByPosition(position, Click_A, Click_B, Click_C, Click_D);
}
Control& Form1Controls::markFrame(int position) const {
    return pickByPosition(position, markFrameA, markFrameB, markFrameC, markFrameD);
}
Control& Form1Controls::markSymbol(int position) const {
    return pickByPosition(position, markSymbolA, markSymbolB, markSymbolC, markSymbolD);
}

// Pointers, because an array cannot hold references. They point to the form's own controls, so
// they are valid only as long as those are.
std::array<Control*, 7> Form1Controls::questionAndAnswerLabels() const {
    return {&Antwort_A, &Antwort_B, &Antwort_C, &Antwort_D, &Anz_FZ1, &Anz_FZ2, &Anz_FZ3};
}

}  // namespace forms
