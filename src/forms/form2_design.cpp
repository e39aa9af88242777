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
constexpr int kLabelWidth = 104;
constexpr int kFieldLeft = kMargin + kLabelWidth + kMargin;  // 120
constexpr int kRowHeight = 24;
constexpr int kLabelDrop = 4;   // a label's text sits level with its field's text
constexpr int kEditLeft = 128;  // left edge of the question, the answers and the lists

// The question and answer fields keep these widths: the lines the designer works with are
// the lines as wrapped at them.
constexpr int kQuestionWidth = 545;
constexpr int kAnswerWidth = 257;
// Three lines of the 13-pixel font whole, with the field's frame and margins; the fields
// take no more lines than they show.
constexpr int kTextHeight = 64;
constexpr int kShownLines = 3;
constexpr int kLetterSize = 24;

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

// A caption in the label column and its field beside it, across the window.
void addFileRow(Form& form, int top, const QString& labelName, const QString& caption,
                const QString& fieldName, const QString& text) {
    addLabel(form, labelName, caption, kMargin, top + kLabelDrop, kLabelWidth);
    addEdit(form, fieldName, text, kFieldLeft, top, 801 - kMargin - kFieldLeft);
}

void addFileRows(Form& form) {
    addFileRow(form, 8, u"Label1"_s, u"Bearbeitete Datei"_s, u"E_DateiName"_s,
               u"Hier steht der Dateiname der bearbeiteten Datei."_s);
    form[u"E_DateiName"_s].readOnly = true;
    addFileRow(form, 40, u"Label7"_s, u"Titel:"_s, u"E_TitelZeile"_s,
               u"Hier kann der Titel der Fragendatei eingetragen werden."_s);
    addFileRow(form, 72, u"Label6"_s, u"Autor:"_s, u"E_AutorZeile"_s,
               u"Hier kann sich der Autor verewigen."_s);
}

Control& addSpin(Form& form, const QString& name, int left, const QString& associate, int increment,
                 int maximum, const QString& hint) {
    Control& spin = addControl(form, name, ControlKind::UpDown, left, 112, 16, kRowHeight);
    spin.associate = associate;
    spin.spinMin = 1;
    spin.spinMax = maximum;
    spin.spinPosition = 1;
    spin.spinIncrement = increment;
    spin.hint = hint;
    spin.showHint = true;
    return spin;
}

platform::Font listFont() {
    return fontInPixels(u"Courier New"_s, 13);
}

void addNavigationRow(Form& form) {
    constexpr int top = 112;
    addLabel(form, u"Label2"_s, u"Frage"_s, kMargin, top + kLabelDrop, kLabelWidth);
    addEdit(form, u"FragenPointer"_s, u"1"_s, kFieldLeft, top, 56);
    addSpin(form, u"UpDownFragen"_s, 176, u"FragenPointer"_s, 1, 10000, u"Andere Frage"_s);
    addSpin(form, u"UpDown_Fragen_10"_s, 200, u"FragenPointer10"_s, 10, 1,
            u"Schnelldurchlauf 10"_s);
    addSpin(form, u"UpDown_Fragen_100"_s, 224, u"FragenPointer100"_s, 100, 1,
            u"Schnelldurchlauf 100"_s);
    // The ten-step and hundred-step values are kept out of sight.
    addEdit(form, u"FragenPointer10"_s, u"1"_s, 200, top + 32, 56).visible = false;
    addEdit(form, u"FragenPointer100"_s, u"1"_s, 264, top + 32, 56).visible = false;

    addLabel(form, u"LabelFragenZahl"_s, u"von"_s, 248, top + kLabelDrop, 24);
    addEdit(form, u"FragenZahlAnz"_s, u"1"_s, 280, top, 56).readOnly = true;

    addLabel(form, u"Label5"_s, u"Fragenverteilung:"_s, 360, top + kLabelDrop, kLabelWidth);
    Control& distribution = addControl(form, u"ComboBoxFVerteilung"_s, ControlKind::ComboBox, 472,
                                       top, 801 - kMargin - 472, kRowHeight);
    for (int row = 0; row < 15; ++row) distribution.items << u"1"_s;
    distribution.dropDownCount = 15;
    distribution.font = listFont();
}

void addQuestionField(Form& form) {
    Control& question = addControl(form, u"Fragentext"_s, ControlKind::Memo, kEditLeft, 152,
                                   kQuestionWidth, kTextHeight);
    question.alignment = Alignment::Center;
    question.wordWrap = true;
    question.font = fontInPixels(u"Arial"_s, 13, kBold);
    question.maxLines = kShownLines;
}

struct AnswerSlot {
    QString field;
    QString letterName;
    QString letter;
    int left;
    int top;
};

void addAnswers(Form& form) {
    constexpr int upper = 232;
    constexpr int lower = upper + kTextHeight + 8;
    constexpr int right = 432;
    // Components A, C above and B, D below: each letter names the place, not the component.
    const std::array<AnswerSlot, 4> answerSlots = {{
        {u"E_Antwort_A"_s, u"A_richtig"_s, u"A"_s, kEditLeft, upper},
        {u"E_Antwort_C"_s, u"B_Richtig"_s, u"B"_s, right, upper},
        {u"E_Antwort_B"_s, u"C_Richtig"_s, u"C"_s, kEditLeft, lower},
        {u"E_Antwort_D"_s, u"D_Richtig"_s, u"D"_s, right, lower},
    }};
    for (const AnswerSlot& slot : answerSlots) {
        const int letterLeft = slot.left - 8 - kLetterSize;
        Control& letter = addLabel(form, slot.letterName, slot.letter, letterLeft, slot.top + 4,
                                   kLetterSize, kLetterSize);
        letter.alignment = Alignment::Center;
        letter.color = kDeepBlue;
        letter.font = fontInPixels(u"Arial"_s, 19, kBold, kYellow);
        letter.takesFocus = true;

        Control& answer = addControl(form, slot.field, ControlKind::Memo, slot.left, slot.top,
                                     kAnswerWidth, kTextHeight);
        answer.alignment = Alignment::Center;
        answer.wordWrap = true;
        answer.color = kRed;
        answer.font = fontInPixels(u"Arial"_s, 13, kBold);
        answer.maxLines = kShownLines;

        // Below the letter, shown while the answer is marked right: the marking needs no
        // colour.
        Control& mark =
            addControl(form, u"RightMark_"_s + slot.field.back(), ControlKind::Image, letterLeft,
                       slot.top + kTextHeight - 4 - kLetterSize, kLetterSize, kLetterSize);
        mark.picture = u":/assets/mark_right.png"_s;
        mark.stretch = true;
        mark.visible = false;
    }
}

void addPrizeLists(Form& form) {
    constexpr int top = 384;
    const QStringList amounts = {
        u"      0 €"_s, u"    100 €"_s, u"    200 €"_s, u"    300 €"_s,
        u"    500 €"_s, u"  1.000 €"_s, u"  2.000 €"_s, u"  4.000 €"_s,
        u"  8.000 €"_s, u" 16.000 €"_s, u" 32.000 €"_s, u" 64.000 €"_s,
        u"125.000 €"_s, u"250.000 €"_s, u"500.000 €"_s, u"1.000.000 €"_s,
    };

    addLabel(form, u"Label3"_s, u"Min="_s, kEditLeft, top + kLabelDrop, 40);
    Control& minimum =
        addControl(form, u"ComboBoxMin"_s, ControlKind::ComboBox, 168, top, 128, kRowHeight);
    minimum.items = amounts;
    minimum.dropDownCount = 16;

    addLabel(form, u"Label4"_s, u"Max="_s, 312, top + kLabelDrop, 40);
    Control& maximum =
        addControl(form, u"ComboBoxMax"_s, ControlKind::ComboBox, 352, top, 128, kRowHeight);
    maximum.items = amounts.mid(0, 15);
    maximum.dropDownCount = 15;

    for (Control* list : {&minimum, &maximum}) {
        list->itemIndex = 0;
        list->text = list->items.first();
        list->font = listFont();
    }

    Control& warning = addLabel(form, u"Hinweis_3_Zeilen"_s,
                                QStringList{u"Achtung!!!"_s, u"Bei Frage und den Antworten"_s,
                                            u"maximal 3 Zeilen eingeben!"_s}
                                    .join(u"\r\n"_s),
                                512, top, 177, 48);
    warning.wordWrap = true;
    warning.font.set(FontStyle::Bold, true);
    warning.font.color = kRed;

    Control& hint = addLabel(form, u"Hinweis_richtige_Antwort"_s,
                             u"Um eine Antwort als 'richtig' zu markieren, einfach auf den "
                             u"entsprechenden Buchstaben klicken ."_s,
                             kEditLeft, 440, 561, 24);
    hint.wordWrap = true;
}

// The command row spans the window like the export line below it: five buttons, each wide
// enough for its longest caption.
constexpr int kCommandWidth = 149;
constexpr int kCommandGap = 8;

int commandLeft(int index) {
    return kMargin + index * (kCommandWidth + kCommandGap);
}

Control& addButton(Form& form, const QString& name, const QString& caption, int index) {
    Control& button =
        addControl(form, name, ControlKind::Button, commandLeft(index), 472, kCommandWidth, 32);
    button.caption = caption;
    return button;
}

void addCommands(Form& form) {
    addButton(form, u"Button_Frage_ausschneiden"_s, u"Frage ausschneiden"_s, 0);
    Control& insert = addButton(form, u"Button_Frage_einfuegen"_s, u"Frage einfügen"_s, 1);
    insert.hint =
        u"Mit gedrückter Shift-Taste kann eine ausgeschnittene Frage mehrfach eingefügt werden."_s;
    insert.showHint = true;
    addButton(form, u"Button_Frage_loeschen"_s, u"Frage löschen"_s, 2);
    addButton(form, u"Rich_export"_s, u"Export nach v 5"_s, 3);
    addButton(form, u"Button_Suchen"_s, u"Suchen"_s, 4);

    // Below the search button, opened by its first click.
    addEdit(form, u"SuchBegriffE"_s, u"SuchBegriff"_s, commandLeft(4), 512, kCommandWidth).visible =
        false;

    Control& richText = addControl(form, u"Exporttext"_s, ControlKind::RichEdit, commandLeft(3),
                                   512, kCommandWidth, kRowHeight);
    richText.visible = false;

    Control& exportLines =
        addControl(form, u"ExportMemo"_s, ControlKind::Memo, kMargin, 560, 777, 17);
    exportLines.text = u"ExportMemo"_s;
}

void addHelp(Form& form) {
    addHelpMemo(form, u"HilfeMemoEdit"_s, 577, helpLines(), fontInPixels(u"MS Sans Serif"_s, 13));
}

void addMenus(Form& form) {
    addMenu(form, u"Datei1"_s, u"Datei"_s);
    addMenuItem(form, u"ffnen1"_s, u"Datei1"_s, u"Öffnen"_s);
    addMenuItem(form, u"Importieren1"_s, u"Datei1"_s, u"Importieren"_s);
    addMenuItem(form, u"Speichern1"_s, u"Datei1"_s, u"Speichern"_s).shortcuts = {u"Ctrl+S"_s};
    addMenuItem(form, u"Speichernunter1"_s, u"Datei1"_s, u"Speichern unter"_s).shortcuts = {
        u"Ctrl+Shift+S"_s};
    addMenuItem(form, u"Pruefen1"_s, u"Datei1"_s, u"Prüfen"_s);
    addMenuItem(form, u"learningPlatformExport"_s, u"Datei1"_s,
                u"Für die Lernplattform exportieren"_s);
    addMenuItem(form, u"exportGift"_s, u"learningPlatformExport"_s, u"GIFT (.gift) …"_s);
    addMenuItem(form, u"exportXml"_s, u"learningPlatformExport"_s, u"XML (.xml) …"_s);
    addMenuItem(form, u"exportAiken"_s, u"learningPlatformExport"_s, u"Aiken (.txt) …"_s);
    addMenuItem(form, u"N1"_s, u"Datei1"_s, u"-"_s);
    addMenuItem(form, u"Drucken1"_s, u"Datei1"_s, u"Drucken…"_s).shortcuts = {u"Ctrl+P"_s};
    addMenuItem(form, u"AlsPDFspeichern1"_s, u"Datei1"_s, u"Als PDF speichern…"_s);
    addMenuItem(form, u"N2"_s, u"Datei1"_s, u"-"_s);
    addMenuItem(form, u"Beenden1"_s, u"Datei1"_s, u"Zurück"_s);
    addMenu(form, u"Bearbeiten1"_s, u"Bearbeiten"_s);
    addMenuItem(form, u"Rueckgaengig1"_s, u"Bearbeiten1"_s, u"Rückgängig"_s).shortcuts = {
        u"Ctrl+Z"_s};
    addMenuItem(form, u"Wiederholen1"_s, u"Bearbeiten1"_s, u"Wiederholen"_s).shortcuts = {
        u"Ctrl+Y"_s, u"Ctrl+Shift+Z"_s};
    addMenu(form, u"HilfeFragendesigner"_s, u"Hilfe"_s);
}

}  // namespace

void designForm2(Form& form) {
    form.caption = kProgramTitle + u" - Fragendesigner"_s;
    // The window is 817 × 650 outside; this is what its frame, title and menu bar leave.
    form.left = 1;
    form.top = 1;
    form.clientWidth = 801;
    form.clientHeight = 591;

    addFileRows(form);
    addNavigationRow(form);
    addQuestionField(form);
    addAnswers(form);
    addPrizeLists(form);
    addCommands(form);
    addHelp(form);
    addMenus(form);
    forms::nameDesignerControls(form);
}
