/*
 * Builds the question designer's window: its size, its fields, labels, lists, buttons and menus,
 * and the German help text. Small helper functions each add one control to the form, set its
 * starting state and return a reference to it, and the constructor of Form2Controls binds those
 * references to its members one after another. Positions are computed from shared constants, so
 * rows and columns move together when a constant changes. After the members are bound, the
 * constructor body ties the arrows to their number fields and names the controls. Two lookup
 * methods then give the answer field or right mark for an answer number. No event handlers are set
 * here.
 */
#include "forms/form2_design.h"

#include <QStringList>
#include <array>

#include "forms/accessible_names.h"
#include "forms/design_constants.h"
#include "forms/design_helpers.h"

using namespace Qt::StringLiterals;
using namespace forms::detail;
using platform::Alignment;
using platform::Control;
using platform::ControlKind;
using platform::FontStyle;
using platform::Form;

namespace {

constexpr unsigned kBold = static_cast<unsigned>(FontStyle::Bold);

// Columns and rows of the layout; everything sits on an 8-pixel grid.
constexpr int kMargin = 8;
// Used for the caption column and again for Label5, which starts at 360 and so ends at 464, 8
// pixels before the distribution list at 472.
constexpr int kLabelWidth = 104;
constexpr int kFieldLeft = kMargin + kLabelWidth + kMargin;  // 120
// Height of single-line fields, lists and arrows. The file rows at 8, 40 and 72 are this height
// plus an 8-pixel gap apart.
constexpr int kRowHeight = 24;
// A label is 16 high by default and a row 24, so (24 - 16) / 2 = 4 centres it. Changing either
// height means changing this too.
constexpr int kLabelDrop = 4;   // a label's text sits level with its field's text
constexpr int kEditLeft = 128;  // left edge of the question, the answers and the lists

// The question and answer fields keep these widths: the lines the designer works with are
// the lines as wrapped at them.
constexpr int kQuestionWidth = 545;
// The left answers run from 128 to 385 and the right ones from 432 to 689. The gap of 47 pixels
// has to hold the letters of the right column.
constexpr int kAnswerWidth = 257;
// Three lines of the 13-pixel font whole, with the field's frame and margins; the fields
// take no more lines than they show.
constexpr int kTextHeight = 64;
// Goes with kTextHeight, and the warning text in addLinesWarning names the same limit of 3 in
// words. Change the three together.
constexpr int kShownLines = 3;
constexpr int kLetterSize = 24;

// Each list entry is one line of the help, and an empty QString is a blank line. Neighbouring
// literals without a comma between them join into a single entry, so a long line may be split in
// the source, but a forgotten comma silently merges two help lines.
QStringList helpLines() {
    return {
        u"*Der Fragendesigner*"_s,
        QString(),
        u"Betrachten Sie den Fragendesigner einfach als ein Textprogramm der besonderen Art:"_s,
        u"Sie können eine Fragendatei öffnen, sie bearbeiten und wieder speichern, auch unter "
        u"einem neuen Namen."_s,
        QString(),
        u"Beim Bearbeiten gibt es ein paar Besonderheiten:"_s,
        u"- Sie können immer nur die Frage bearbeiten, die gerade angezeigt wird."_s,
        u"- Andere Fragen erreichen Sie mit den Buttons neben der Fragennummer (in 1er und "
        u"10er-Schritten)."_s,
        u"- Die Fragendatei wird automatisch verlängert, wenn Sie eine Frage einfügen oder "
        u"'hinter' die letzte Frage gelangen."_s,
        u"- Die Werte für Min und Max können mit den entsprechenden Buttons eingestellt werden."_s,
        u"- Fragen mit einem Min-Wert von 1.000.000 sind ungültig und werden im Spiel nicht "
        u"berücksichtigt."_s,
        u"  Sie können benutzt werden, um z.B. in größeren Dateien ein wenig Ordnung zu halten."_s,
        QString(),
        QString(),
        u"Bei mehrzeiligen Antworten werden leere Zeilen automatisch entfernt. Steht in der "
        u"vierten oder in weiteren Zeilen"_s,
        u"Text, wird dieser automatisch abgespeichert. Alle Fragen und Antworten werden "
        u"automatisch horizontal und vertikal"_s,
        u"zentriert."_s,
        QString(),
        QString(),
        u"*Fragen ausschneiden* und *Fragen einfügen*."_s,
        u"Beides funktioniert analog zu den entsprechenden Aktionen bei einer Textverarbeitung:"_s,
        u"- Beim Ausschneiden wird die aktuelle Frage in eine Art Zwischenablage geschoben, "
        u"die nachfolgenden Fragen rutschen vor."_s,
        u"- Beim Einfügen wird die Ablage *vor* der angezeigte Frage eingefügt, der Rest "
        u"rutscht nach hinten."_s,
        u"- Mehrere Fragen können ausgeschnitten und dann in umgekehrter Reihenfolge wieder "
        u"eingefügt werden."_s,
        u"- Mit gedrückter Shift-Taste kann eine Frage mehrfach eingefügt werden."_s,
        QString(),
        u"Die 'richtige' Antwort ist grün hinterlegt. Falls Sie eine andere Antwort als "
        u"'richtig' markieren wollen, klicken Sie"_s,
        u"auf den Buchstaben links neben dem entsprechenden Antwortfeld."_s,
        QString(),
        QString(),
        u"*Text suchen*"_s,
        u"Ein Klick auf diesen Button öffnet ein Textfenster, in das ein Suchbegriff "
        u"eingegeben werden kann. Erneutes Klicken"_s,
        u"auf den Button sucht den Begriff im Fragentext und allen Antworten. Erneutes "
        u"Klicken sucht weiter."_s,
        u"Das Suchfenster verschwindet, wenn eine andere Frage ausgewählt wird oder der "
        u"Begriff nicht mehr gefunden wird."_s,
    };
}

// The default height suits one line of text. Callers that wrap text or draw a letter pass their
// own.
Control& addLabel(Form& form, const QString& name, const QString& caption, int left, int top,
                  int width, int height = 16) {
    Control& label = addControl(form, name, ControlKind::Label, left, top, width, height);
    label.caption = caption;
    return label;
}

Control& addEdit(Form& form, const QString& name, const QString& text, int left, int top,
                 int width) {
    Control& edit = addControl(form, name, ControlKind::Edit, left, top, width, kRowHeight);
    edit.text = text;
    return edit;
}

// Returns the form it was given so that it can run inside the initializer of the form member,
// which sets the caption and size before the first control is added.
Form& designWindow(Form& form) {
    form.caption = kProgramTitle + u" - Fragendesigner"_s;
    // The window is 817 × 650 outside; this is what its frame, title and menu bar leave.
    form.left = 1;
    form.top = 1;
    // The fields that reach to the right margin use 801 as a literal in addFileField and
    // addDistribution. A new width has to be entered there as well.
    form.clientWidth = 801;
    form.clientHeight = 591;
    return form;
}

// A caption in the label column and its field beside it, across the window.
Control& addFileLabel(Form& form, int top, const QString& name, const QString& caption) {
    return addLabel(form, name, caption, kMargin, top + kLabelDrop, kLabelWidth);
}
// The width is what remains up to the right margin: 801 - 8 - 120 = 673, so the field ends at 793.
Control& addFileField(Form& form, int top, const QString& name, const QString& text) {
    return addEdit(form, name, text, kFieldLeft, top, 801 - kMargin - kFieldLeft);
}

// Like hidden and withShortcuts below, this changes the control in place and returns the same
// reference. That lets the constructor wrap an add call in it and still bind the member to the
// control on the form.
Control& readOnly(Control& control) {
    control.readOnly = true;
    return control;
}

Control& hidden(Control& control) {
    control.visible = false;
    return control;
}

// Replaces the whole list of shortcuts. One item may have several: Wiederholen1 gets both Ctrl+Y
// and Ctrl+Shift+Z.
Control& withShortcuts(Control& control, const QStringList& shortcuts) {
    control.shortcuts = shortcuts;
    return control;
}

// Shared top of the question number, its arrows, the question count and the distribution list. The
// hidden fields FragenPointer10 and FragenPointer100 lie 32 lower, at 144, where they would
// overlap the question field that starts at 152 if they were shown.
constexpr int kNavigationTop = 112;

// The range starts at 1 because question numbers do. The arrows for 10 and 100 are built with a
// maximum of 1, so their range holds a single value until spinMax is raised. The three stand at
// 176, 200 and 224, the first directly against the right edge of FragenPointer (120 + 56).
Control& addSpin(Form& form, const QString& name, int left, int increment, int maximum,
                 const QString& hint) {
    Control& spin =
        addControl(form, name, ControlKind::UpDown, left, kNavigationTop, 16, kRowHeight);
    spin.spinMin = 1;
    spin.spinMax = maximum;
    spin.spinPosition = 1;
    spin.spinIncrement = increment;
    spin.hint = hint;
    spin.showHint = true;
    return spin;
}

// The lists need a fixed-width font, because the prize amounts are lined up with leading spaces.
platform::Font listFont() {
    return fontInPixels(u"Courier New"_s, 13);
}

// Fills the list with fifteen rows, each reading "1" to begin with, and makes the drop-down tall
// enough to show them without scrolling. No row is selected here.
Control& addDistribution(Form& form) {
    Control& distribution = addControl(form, u"ComboBoxFVerteilung"_s, ControlKind::ComboBox, 472,
                                       kNavigationTop, 801 - kMargin - 472, kRowHeight);
    for (int row = 0; row < 15; ++row) distribution.items << u"1"_s;
    distribution.dropDownCount = 15;
    distribution.font = listFont();
    return distribution;
}

// Where the text wraps depends on the font as well as the width, so changing the size, the weight
// or the typeface moves the line breaks just as a new kQuestionWidth would.
Control& addQuestionField(Form& form) {
    Control& question = addControl(form, u"Fragentext"_s, ControlKind::Memo, kEditLeft, 152,
                                   kQuestionWidth, kTextHeight);
    question.alignment = Alignment::Center;
    question.wordWrap = true;
    question.font = fontInPixels(u"Arial"_s, 13, kBold);
    question.maxLines = kShownLines;
    return question;
}

// Describes one answer box. The names are component names, letter is what the user sees, and left
// and top are the corner of the text field, from which the places of the letter and the right mark
// are derived.
struct AnswerSlot {
    QString field;
    QString letterName;
    QString letter;
    int left;
    int top;
};

constexpr int kUpperAnswers = 232;
// 232 + 64 + 8 = 304, so the lower fields end at 368, 16 pixels above the prize lists.
constexpr int kLowerAnswers = kUpperAnswers + kTextHeight + 8;
constexpr int kRightAnswers = 432;
// The letters on screen read A, B across the top and C, D below, but the field names run A, C, B,
// D in that order. The letter labels are named after the shown letter, the fields are not:
// B_Richtig belongs to E_Antwort_C, and C_Richtig to E_Antwort_B. Pair them through these slots,
// never by the letter in their names.
const AnswerSlot kSlotA{u"E_Antwort_A"_s, u"A_richtig"_s, u"A"_s, kEditLeft, kUpperAnswers};
const AnswerSlot kSlotC{u"E_Antwort_C"_s, u"B_Richtig"_s, u"B"_s, kRightAnswers, kUpperAnswers};
const AnswerSlot kSlotB{u"E_Antwort_B"_s, u"C_Richtig"_s, u"C"_s, kEditLeft, kLowerAnswers};
const AnswerSlot kSlotD{u"E_Antwort_D"_s, u"D_Richtig"_s, u"D"_s, kRightAnswers, kLowerAnswers};

// Leaves 8 pixels between letter and field: 128 - 8 - 24 = 96 on the left, 432 - 8 - 24 = 400 on
// the right, which clears the left fields' edge at 385.
int letterLeft(const AnswerSlot& slot) {
    return slot.left - 8 - kLetterSize;
}

// The window's hint tells the user to click this letter to mark the answer as right, so this
// label, unlike the others built here, is set to take the focus.
Control& addAnswerLetter(Form& form, const AnswerSlot& slot) {
    Control& letter = addLabel(form, slot.letterName, slot.letter, letterLeft(slot), slot.top + 4,
                               kLetterSize, kLetterSize);
    letter.alignment = Alignment::Center;
    letter.color = kDeepBlue;
    letter.font = fontInPixels(u"Arial"_s, 19, kBold, kYellow);
    letter.takesFocus = true;
    return letter;
}

// Fields start out red, the colour of an answer not marked right; the help text describes the
// right one as green. This agrees with addRightMark, which starts hidden, so the design itself
// marks no answer.
Control& addAnswerField(Form& form, const AnswerSlot& slot) {
    Control& answer = addControl(form, slot.field, ControlKind::Memo, slot.left, slot.top,
                                 kAnswerWidth, kTextHeight);
    answer.alignment = Alignment::Center;
    answer.wordWrap = true;
    answer.color = kRed;
    answer.font = fontInPixels(u"Arial"_s, 13, kBold);
    answer.maxLines = kShownLines;
    return answer;
}

// Below the letter, shown while the answer is marked right: the marking needs no colour.
Control& addRightMark(Form& form, const AnswerSlot& slot) {
    // The name ends in the last character of the field's name, not in the letter shown: the mark
    // below the letter B is RightMark_C. Letter and mark share the height of the field: the letter
    // takes 4 to 28 and the mark 64 - 4 - 24 = 36 to 60, which leaves 8 pixels between them.
    Control& mark =
        addControl(form, u"RightMark_"_s + slot.field.back(), ControlKind::Image, letterLeft(slot),
                   slot.top + kTextHeight - 4 - kLetterSize, kLetterSize, kLetterSize);
    mark.picture = u":/assets/mark_right.png"_s;
    mark.stretch = true;
    mark.visible = false;
    return mark;
}

constexpr int kPrizeListTop = 384;

// Sixteen amounts in rising order, built once on the first call. Those below a million are padded
// to nine characters so that their digits line up on the right. The position in the list is also
// the item index in both prize lists, so inserting or reordering amounts shifts the meaning of an
// index.
const QStringList& prizeAmounts() {
    static const QStringList amounts = {
        u"      0 €"_s, u"    100 €"_s, u"    200 €"_s, u"    300 €"_s,
        u"    500 €"_s, u"  1.000 €"_s, u"  2.000 €"_s, u"  4.000 €"_s,
        u"  8.000 €"_s, u" 16.000 €"_s, u" 32.000 €"_s, u" 64.000 €"_s,
        u"125.000 €"_s, u"250.000 €"_s, u"500.000 €"_s, u"1.000.000 €"_s,
    };
    return amounts;
}

// Takes the first entries of the shared table. With 16, ComboBoxMin goes up to 1.000.000 €; with
// 15, ComboBoxMax stops at 500.000 €. At least one entry is required, since the first becomes the
// selected text, leading spaces included.
Control& addPrizeList(Form& form, const QString& name, int left, int entries) {
    Control& list =
        addControl(form, name, ControlKind::ComboBox, left, kPrizeListTop, 128, kRowHeight);
    list.items = prizeAmounts().mid(0, entries);
    list.dropDownCount = entries;
    list.itemIndex = 0;
    list.text = list.items.first();
    list.font = listFont();
    return list;
}

// The three joined lines need the height of 48, 16 pixels each. Only weight and colour of the
// label's font are changed; its typeface and size stay as they were.
Control& addLinesWarning(Form& form) {
    Control& warning = addLabel(form, u"Hinweis_3_Zeilen"_s,
                                QStringList{u"Achtung!!!"_s, u"Bei Frage und den Antworten"_s,
                                            u"maximal 3 Zeilen eingeben!"_s}
                                    .join(u"\r\n"_s),
                                512, kPrizeListTop, 177, 48);
    warning.wordWrap = true;
    warning.font.set(FontStyle::Bold, true);
    warning.font.color = kRed;
    return warning;
}

// Spans both answer columns: 128 + 561 = 689, the right edge of the right-hand fields.
Control& addRightAnswerHint(Form& form) {
    Control& hint = addLabel(form, u"Hinweis_richtige_Antwort"_s,
                             u"Um eine Antwort als 'richtig' zu markieren, einfach auf den "
                             u"entsprechenden Buchstaben klicken ."_s,
                             kEditLeft, 440, 561, 24);
    hint.wordWrap = true;
    return hint;
}

// The command row spans the window like the export line below it: five buttons, each wide
// enough for its longest caption.
constexpr int kCommandWidth = 149;
// Five buttons and four gaps make 5 * 149 + 4 * 8 = 777, the width given to the export line below.
constexpr int kCommandGap = 8;

// Counts from 0: index 3 starts at 8 + 3 * 157 = 479 and index 4 at 636. Exporttext and the search
// field use it as well, to stand under their buttons.
int commandLeft(int index) {
    return kMargin + index * (kCommandWidth + kCommandGap);
}

// The index is the place in the row, 0 to 4. The last button ends at 785; a sixth would start at
// 793 and run out of the window.
Control& addButton(Form& form, const QString& name, const QString& caption, int index) {
    Control& button =
        addControl(form, name, ControlKind::Button, commandLeft(index), 472, kCommandWidth, 32);
    button.caption = caption;
    return button;
}

Control& addInsertButton(Form& form) {
    Control& insert = addButton(form, u"Button_Frage_einfuegen"_s, u"Frage einfügen"_s, 1);
    insert.hint =
        u"Mit gedrückter Shift-Taste kann eine ausgeschnittene Frage mehrfach eingefügt werden."_s;
    insert.showHint = true;
    return insert;
}

// Built hidden, below the export button at index 3.
Control& addRichText(Form& form) {
    Control& richText = addControl(form, u"Exporttext"_s, ControlKind::RichEdit, commandLeft(3),
                                   512, kCommandWidth, kRowHeight);
    richText.visible = false;
    return richText;
}

Control& addExportLines(Form& form) {
    Control& exportLines =
        addControl(form, u"ExportMemo"_s, ControlKind::Memo, kMargin, 560, 777, 17);
    exportLines.text = u"ExportMemo"_s;
    return exportLines;
}

}  // namespace

namespace forms {

// C++ initializes members in the order the class declares them, not the order written here. The
// member form must therefore come first, since the later initializers add to it, and a menu must
// come before its items: Datei1 before ffnen1, learningPlatformExport before exportGift. When
// adding a control, put it at the same place in the declaration and in this list.
Form2Controls::Form2Controls(Form& window)
    : form(designWindow(window)),
      Label1(addFileLabel(form, 8, u"Label1"_s, u"Bearbeitete Datei"_s)),
      E_DateiName(readOnly(addFileField(form, 8, u"E_DateiName"_s,
                                        u"Hier steht der Dateiname der bearbeiteten Datei."_s))),
      Label7(addFileLabel(form, 40, u"Label7"_s, u"Titel:"_s)),
      E_TitelZeile(addFileField(form, 40, u"E_TitelZeile"_s,
                                u"Hier kann der Titel der Fragendatei eingetragen werden."_s)),
      Label6(addFileLabel(form, 72, u"Label6"_s, u"Autor:"_s)),
      E_AutorZeile(
          addFileField(form, 72, u"E_AutorZeile"_s, u"Hier kann sich der Autor verewigen."_s)),
      Label2(addLabel(form, u"Label2"_s, u"Frage"_s, kMargin, kNavigationTop + kLabelDrop,
                      kLabelWidth)),
      FragenPointer(addEdit(form, u"FragenPointer"_s, u"1"_s, kFieldLeft, kNavigationTop, 56)),
      UpDownFragen(addSpin(form, u"UpDownFragen"_s, 176, 1, 10000, u"Andere Frage"_s)),
      UpDown_Fragen_10(addSpin(form, u"UpDown_Fragen_10"_s, 200, 10, 1, u"Schnelldurchlauf 10"_s)),
      UpDown_Fragen_100(
          addSpin(form, u"UpDown_Fragen_100"_s, 224, 100, 1, u"Schnelldurchlauf 100"_s)),
      FragenPointer10(
          hidden(addEdit(form, u"FragenPointer10"_s, u"1"_s, 200, kNavigationTop + 32, 56))),
      FragenPointer100(
          hidden(addEdit(form, u"FragenPointer100"_s, u"1"_s, 264, kNavigationTop + 32, 56))),
      LabelFragenZahl(
          addLabel(form, u"LabelFragenZahl"_s, u"von"_s, 248, kNavigationTop + kLabelDrop, 24)),
      FragenZahlAnz(readOnly(addEdit(form, u"FragenZahlAnz"_s, u"1"_s, 280, kNavigationTop, 56))),
      Label5(addLabel(form, u"Label5"_s, u"Fragenverteilung:"_s, 360, kNavigationTop + kLabelDrop,
                      kLabelWidth)),
      ComboBoxFVerteilung(addDistribution(form)),
      Fragentext(addQuestionField(form)),
      A_richtig(addAnswerLetter(form, kSlotA)),
      E_Antwort_A(addAnswerField(form, kSlotA)),
      RightMark_A(addRightMark(form, kSlotA)),
      B_Richtig(addAnswerLetter(form, kSlotC)),
      E_Antwort_C(addAnswerField(form, kSlotC)),
      RightMark_C(addRightMark(form, kSlotC)),
      C_Richtig(addAnswerLetter(form, kSlotB)),
      E_Antwort_B(addAnswerField(form, kSlotB)),
      RightMark_B(addRightMark(form, kSlotB)),
      D_Richtig(addAnswerLetter(form, kSlotD)),
      E_Antwort_D(addAnswerField(form, kSlotD)),
      RightMark_D(addRightMark(form, kSlotD)),
      Label3(addLabel(form, u"Label3"_s, u"Min="_s, kEditLeft, kPrizeListTop + kLabelDrop, 40)),
      ComboBoxMin(addPrizeList(form, u"ComboBoxMin"_s, 168, 16)),
      Label4(addLabel(form, u"Label4"_s, u"Max="_s, 312, kPrizeListTop + kLabelDrop, 40)),
      ComboBoxMax(addPrizeList(form, u"ComboBoxMax"_s, 352, 15)),
      Hinweis_3_Zeilen(addLinesWarning(form)),
      Hinweis_richtige_Antwort(addRightAnswerHint(form)),
      Button_Frage_ausschneiden(
          addButton(form, u"Button_Frage_ausschneiden"_s, u"Frage ausschneiden"_s, 0)),
      Button_Frage_einfuegen(addInsertButton(form)),
      Button_Frage_loeschen(addButton(form, u"Button_Frage_loeschen"_s, u"Frage löschen"_s, 2)),
      Rich_export(addButton(form, u"Rich_export"_s, u"Export nach v 5"_s, 3)),
      Button_Suchen(addButton(form, u"Button_Suchen"_s, u"Suchen"_s, 4)),
      SuchBegriffE(hidden(
          addEdit(form, u"SuchBegriffE"_s, u"SuchBegriff"_s, commandLeft(4), 512, kCommandWidth))),
      Exporttext(addRichText(form)),
      faultyFile(form),
      ExportMemo(addExportLines(form)),
      HilfeMemoEdit(addHelpMemo(form, u"HilfeMemoEdit"_s, 577, helpLines(),
                                fontInPixels(u"MS Sans Serif"_s, 13))),
      Datei1(addMenu(form, u"Datei1"_s, u"Datei"_s)),
      ffnen1(addMenuItem(form, u"ffnen1"_s, Datei1, u"Öffnen"_s)),
      Importieren1(addMenuItem(form, u"Importieren1"_s, Datei1, u"Importieren"_s)),
      Speichern1(
          withShortcuts(addMenuItem(form, u"Speichern1"_s, Datei1, u"Speichern"_s), {u"Ctrl+S"_s})),
      Speichernunter1(
          withShortcuts(addMenuItem(form, u"Speichernunter1"_s, Datei1, u"Speichern unter"_s),
                        {u"Ctrl+Shift+S"_s})),
      Pruefen1(addMenuItem(form, u"Pruefen1"_s, Datei1, u"Prüfen"_s)),
      learningPlatformExport(addMenuItem(form, u"learningPlatformExport"_s, Datei1,
                                         u"Für die Lernplattform exportieren"_s)),
      exportGift(addMenuItem(form, u"exportGift"_s, learningPlatformExport, u"GIFT (.gift) …"_s)),
      exportXml(addMenuItem(form, u"exportXml"_s, learningPlatformExport, u"XML (.xml) …"_s)),
      exportAiken(addMenuItem(form, u"exportAiken"_s, learningPlatformExport, u"Aiken (.txt) …"_s)),
      N1(addMenuItem(form, u"N1"_s, Datei1, u"-"_s)),
      Drucken1(
          withShortcuts(addMenuItem(form, u"Drucken1"_s, Datei1, u"Drucken…"_s), {u"Ctrl+P"_s})),
      AlsPDFspeichern1(addMenuItem(form, u"AlsPDFspeichern1"_s, Datei1, u"Als PDF speichern…"_s)),
      N2(addMenuItem(form, u"N2"_s, Datei1, u"-"_s)),
      Beenden1(addMenuItem(form, u"Beenden1"_s, Datei1, u"Zurück"_s)),
      Bearbeiten1(addMenu(form, u"Bearbeiten1"_s, u"Bearbeiten"_s)),
      Rueckgaengig1(withShortcuts(
          addMenuItem(form, u"Rueckgaengig1"_s, Bearbeiten1, u"Rückgängig"_s), {u"Ctrl+Z"_s})),
      Wiederholen1(
          withShortcuts(addMenuItem(form, u"Wiederholen1"_s, Bearbeiten1, u"Wiederholen"_s),
                        {u"Ctrl+Y"_s, u"Ctrl+Shift+Z"_s})),
      HilfeFragendesigner(addMenu(form, u"HilfeFragendesigner"_s, u"Hilfe"_s)) {
    // Each arrow shows its position in its own number field.
    UpDownFragen.associate = &FragenPointer;
    // The number fields of these two arrows are hidden, so of the three only FragenPointer shows
    // its position. The stored address is that of the control itself, not of this structure's
    // reference to it.
    UpDown_Fragen_10.associate = &FragenPointer10;
    UpDown_Fragen_100.associate = &FragenPointer100;
    // Runs last, once the initializers above have put their controls on the form.
    nameDesignerControls(form);
}

// Follows the component names, not the letters on screen: the second choice is E_Antwort_B, which
// lies at the bottom left beside the letter C.
Control& Form2Controls::answerField(int answer) const {
    return pickByPosition(answer, E_Antwort_A, E_Antwort_B, E_Antwort_C, E_Antwort_D);
}
// Uses the same order as answerField, so one answer number gives a field and the mark beside it.
Control& Form2Controls::rightMark(int answer) const {
    return pickByPosition(answer, RightMark_A, RightMark_B, RightMark_C, RightMark_D);
}

}  // namespace forms
