/*
 * Builds both windows anew for each test and compares the finished controls with the wanted
 * places, texts and flags. designForm1 and designForm2 fill the two forms; the tests then look
 * controls up by name or walk the list, whose order also says what covers what. Names and letters
 * do not match throughout: controls with B and C in their names are swapped against the letters on
 * the screen.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <vector>

#include "forms/form1_design.h"
#include "forms/form2_design.h"

using namespace Qt::StringLiterals;
using platform::Control;
using platform::ControlKind;
using platform::FontStyle;
using platform::Form;

namespace {

class FormDesign : public ::testing::Test {
  protected:
    FormDesign() {
        designForm1(game);
        designForm2(designer);
    }

    // The index stands for the drawing order, as later controls lie on top. For an unknown name
    // the recorded failure is what fails the test, since -1 alone would pass as lying below
    // everything.
    static int creationIndex(const Form& form, const QString& name) {
        const auto& controls = form.controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].name == name) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no control " << name.toStdString();
        return -1;
    }

    // Menus, menu items and timers take up no place in the window, so bounds and overlap do not
    // apply to them.
    static bool isDrawn(const Control& control) {
        return control.kind != ControlKind::Menu && control.kind != ControlKind::MenuItem &&
               control.kind != ControlKind::Timer;
    }

    // Every line of a memo ends with a line break, the last one too.
    static QStringList linesOf(const Control& control) {
        QStringList lines = control.text.split(u"\r\n"_s);
        // Only one empty piece is taken off: "a\r\n\r\n" splits into "a", "" and "" and stays two
        // lines, so a blank last line still counts.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    Form game{u"Form1"_s};
    Form designer{u"Form2"_s};
};

struct Place {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

// A missing control ends this helper, not the calling test: the places after it go unchecked,
// while the test's own later checks still run.
void expectPlaces(Form& form, const std::vector<Place>& places) {
    for (const Place& place : places) {
        const Control* control = form.find(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->left, place.left) << place.name;
        EXPECT_EQ(control->top, place.top) << place.name;
        EXPECT_EQ(control->width, place.width) << place.name;
        EXPECT_EQ(control->height, place.height) << place.name;
    }
}

TEST_F(FormDesign, GameWindowControlsSitWhereTheScreenNeedsThem) {
    // The ladder rows stand 25 apart: row n has its top at 430 - 25 * n, so row 1 is at 405, row 9
    // at 205 and row 15 at 55. SicherZeiger at 305 is level with row 5. Rows 10 and 15, with two
    // digits, start 11 further left. The button strip ends at 479 + 121 = 600, the bottom edge,
    // and NamenEingabe starts at the same point as Button_aufhoeren.
    expectPlaces(game, {
                           {"Hintergrundbild", 0, 0, 800, 480},
                           {"Gewinnstufenhintergrund", 624, 0, 176, 433},
                           {"GWStufe_1", 650, 405, 137, 20},
                           {"GWStufe_9", 650, 205, 137, 20},
                           {"GWStufe_10", 639, 180, 137, 20},
                           {"GWStufe_15", 639, 55, 154, 20},
                           {"Gewinnzeiger", 632, 430, 162, 23},
                           {"SicherZeiger", 632, 305, 162, 23},
                           {"Anz_FZ1", 35, 250, 555, 54},
                           {"Anz_FZ3", 35, 284, 555, 18},
                           {"AGelb", 4, 323, 309, 65},
                           {"CGelb", 314, 323, 309, 65},
                           {"BGruen", 4, 395, 309, 65},
                           {"Click_C", 313, 323, 305, 65},
                           {"Click_D", 313, 395, 304, 65},
                           {"Antwort_B", 32, 401, 257, 51},
                           {"Antwort_D", 340, 401, 262, 51},
                           {"ButtonHintergrund", 0, 479, 800, 121},
                           {"Button_Frage", 40, 496, 73, 33},
                           {"Antwortenanzeiger", 136, 496, 73, 33},
                           {"Button_aufhoeren", 232, 496, 145, 33},
                           {"Button_nochmal", 512, 496, 153, 33},
                           {"Button_Ende", 680, 496, 97, 33},
                           {"Gewinntafel", 200, 189, 425, 48},
                           {"GGAnzeiger", 0, 219, 201, 18},
                           {"AutorZeile", 200, 46, 425, 18},
                           {"Shape1", 608, 48, 17, 17},
                           {"Click_Jo_50", 640, 440, 49, 41},
                           {"Click_Jo_Pub", 744, 440, 53, 41},
                           {"Joker_tel_weg", 691, 440, 56, 40},
                           {"Publikumsjoker", 745, 444, 49, 34},
                           {"Sprachbild", 736, 528, 57, 65},
                           {"NamenEingabe", 232, 496, 265, 25},
                           {"Copyright1", 632, 3, 161, 18},
                           {"HilfeMemo1", 1, 1, 798, 580},
                       });
    EXPECT_EQ(game.caption, u"Kwislaro"_s);
    EXPECT_EQ(game.clientWidth, 800);
    EXPECT_EQ(game.clientHeight, 600);
}

// Rows 5, 10 and 15 are white and the other rows looked at are 0xE1BC3E. The captions are compared
// with the three blanks on each side of the euro sign, so a changed blank fails too.
TEST_F(FormDesign, LadderRowsCarryTheirAmountsAndTheSafeLevelsStandOut) {
    struct Row {
        const char* name;
        QString caption;
        platform::Rgb textColour;
    };
    const std::vector<Row> rows = {
        {"GWStufe_1", u"1   €   100"_s, 0xE1BC3E},
        {"GWStufe_4", u"4   €   500"_s, 0xE1BC3E},
        {"GWStufe_5", u"5   €   1.000"_s, 0xFFFFFF},
        {"GWStufe_10", u"10   €   32.000"_s, 0xFFFFFF},
        {"GWStufe_14", u"14   €   500.000"_s, 0xE1BC3E},
        {"GWStufe_15", u"15   €   1 Million"_s, 0xFFFFFF},
    };
    for (const Row& row : rows) {
        const Control& label = game[QString::fromLatin1(row.name)];
        EXPECT_EQ(label.caption, row.caption) << row.name;
        EXPECT_EQ(label.font.color, row.textColour) << row.name;
        EXPECT_EQ(label.font.pixelHeight, 19) << row.name;
        EXPECT_TRUE(label.font.has(FontStyle::Bold)) << row.name;
    }
}

// The names run down the columns, A and B on the left, C and D on the right, while the letters on
// the screen run along the rows. CGelb at the top right therefore shows B, and BGruen at the
// bottom left shows C. Choosing the pictures by component name would label these places wrongly.
TEST_F(FormDesign, AnswerBoxesShowTheLetterOfTheirPlaceNotOfTheirComponent) {
    struct Box {
        const char* name;
        const char* picture;
    };
    const std::vector<Box> boxes = {
        {"AGelb", ":/assets/answer_yellow_A.png"}, {"CGelb", ":/assets/answer_yellow_B.png"},
        {"BGelb", ":/assets/answer_yellow_C.png"}, {"DGelb", ":/assets/answer_yellow_D.png"},
        {"AGruen", ":/assets/answer_green_A.png"}, {"CGruen", ":/assets/answer_green_B.png"},
        {"BGruen", ":/assets/answer_green_C.png"}, {"DGruen", ":/assets/answer_green_D.png"},
    };
    for (const Box& box : boxes) {
        const Control& image = game[QString::fromLatin1(box.name)];
        EXPECT_EQ(image.picture, QString::fromLatin1(box.picture)) << box.name;
        EXPECT_FALSE(image.visible) << box.name;
    }
}

// Only the listed pairs are checked, but some form chains: AGelb is below Antwort_A and that below
// Click_A, so the click field ends up above both text and picture. HilfeMemo1 comes after
// Gewinntafel and Gewinnerliste and so covers both when it is shown.
TEST_F(FormDesign, LaterControlsLieOnTopOfThoseTheyMustCover) {
    const std::vector<std::pair<const char*, const char*>> belowAbove = {
        {"Hintergrundbild", "Gewinnstufenhintergrund"},
        {"Gewinnstufenhintergrund", "GWStufe_1"},
        {"GWStufe_15", "Gewinnzeiger"},
        {"GWStufe_15", "SicherZeiger"},
        {"AGelb", "Antwort_A"},
        {"DGruen", "Antwort_D"},
        {"Antwort_A", "Click_A"},
        {"Antwort_D", "Click_D"},
        {"Anz_FZ1", "Gewinntafel"},
        {"ButtonHintergrund", "Button_Frage"},
        {"ButtonHintergrund", "Sprachbild"},
        {"Button_Richtig", "Antwortenanzeiger"},
        {"Button_aufhoeren", "NamenEingabe"},
        {"Publikumsjoker", "Joker_pub_weg"},
        {"Joker_50_weg", "Click_Jo_50"},
        {"Joker_pub_weg", "Click_Jo_Pub"},
        {"Gewinntafel", "HilfeMemo1"},
        {"Copyright1", "Gewinnerliste"},
        {"Gewinnerliste", "HilfeMemo1"},
    };
    for (const auto& [below, above] : belowAbove) {
        EXPECT_LT(creationIndex(game, QString::fromLatin1(below)),
                  creationIndex(game, QString::fromLatin1(above)))
            << above << " must lie over " << below;
    }
}

// These fields are unseen because pen and fill are off, while visible stays true; hiding them
// through visible instead would fail here.
TEST_F(FormDesign, ClickFieldsAreDrawnWithNeitherPenNorFill) {
    for (const char* name : {"Click_A", "Click_B", "Click_C", "Click_D", "Click_Jo_50",
                             "Click_Jo_Tel", "Click_Jo_Pub", "Shape1"}) {
        const Control& field = game[QString::fromLatin1(name)];
        EXPECT_EQ(field.kind, ControlKind::Shape) << name;
        EXPECT_TRUE(field.visible) << name;
        EXPECT_FALSE(field.penVisible) << name;
        EXPECT_FALSE(field.brushVisible) << name;
    }
    EXPECT_EQ(game[u"Click_Jo_Pub"_s].hint, u"Nächste-Frage-Joker"_s);
    EXPECT_EQ(game[u"Shape1"_s].hint, u"Nächste-Frage-Joker"_s);
}

// visible and enabled are separate flags, so the edit item is checked for both. Menu items are
// tied together by name: laden1 holds the name Bestenliste2 as its parent. The timers have their
// intervals set but start switched off.
TEST_F(FormDesign, GameWindowMenusAndTimersStartAsTheStartUpExpects) {
    const Control& editItem = game[u"Fragendateibearbeiten1"_s];
    EXPECT_FALSE(editItem.visible);
    EXPECT_FALSE(editItem.enabled);
    EXPECT_FALSE(game[u"Bestenliste2"_s].visible);
    EXPECT_FALSE(game[u"speichern1"_s].visible);
    EXPECT_EQ(game[u"Beende1"_s].parent, u"Datei1"_s);
    EXPECT_EQ(game[u"laden1"_s].parent, u"Bestenliste2"_s);
    EXPECT_EQ(game[u"Hilfe1"_s].kind, ControlKind::Menu);

    for (const auto& [name, interval] : std::vector<std::pair<const char*, int>>{
             {"Timer1", 40}, {"Timer2", 40}, {"KurzAnzeige", 100}}) {
        const Control& timer = game[QString::fromLatin1(name)];
        EXPECT_EQ(timer.kind, ControlKind::Timer) << name;
        EXPECT_EQ(timer.interval, interval) << name;
        EXPECT_FALSE(timer.enabled) << name;
    }
}

// The blanks before the 0 fill seven places, the width of 500.000, which lines up only in a
// fixed-pitch font. The list can drop down one row more than its 25 entries.
TEST_F(FormDesign, BestListStartsWithTwentyFiveBlankEntriesInAFixedPitchFont) {
    const Control& list = game[u"Gewinnerliste"_s];
    ASSERT_EQ(list.items.size(), 25);
    for (const QString& entry : list.items) EXPECT_EQ(entry, u"      0 € ----------"_s);
    EXPECT_EQ(list.dropDownCount, 26);
    EXPECT_EQ(list.font.name, u"Courier New"_s);
    EXPECT_EQ(list.font.pixelHeight, 15);
    EXPECT_FALSE(list.visible);
}

TEST_F(FormDesign, GameHelpTextHasItsTwentyThreeLinesWithTheirInnerBlanks) {
    const QStringList lines = linesOf(game[u"HilfeMemo1"_s]);
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], u"Hinweise zum Programm"_s);
    EXPECT_TRUE(lines[5].contains(u"schrumpft auf  32.000, 1.000 oder 0 €."_s));
    EXPECT_EQ(lines[12], u"50:50      : Zwei falsche Antworten werden ausgeblendet"_s);
    EXPECT_EQ(lines[13], u"Telefon    : Ein (vorher festgelegter) Mitschüler darf helfen"_s);
    EXPECT_FALSE(lines[19].isEmpty());
    // The three blank lines after the jokers, and the middle one of the three at the end,
    // list the presenter keys; the handbook's lines stay where they were.
    EXPECT_EQ(lines[15], u"*Tasten*"_s);
    EXPECT_TRUE(lines[16].startsWith(u"A, B, C, D: Antwort"_s));
    EXPECT_TRUE(lines[17].contains(u"F11: Vollbild"_s));
    EXPECT_TRUE(lines[18].startsWith(u"Weitere Hinweise"_s));
    EXPECT_TRUE(lines[21].startsWith(u"R: Rangliste"_s));
    EXPECT_TRUE(lines[21].contains(u"L: Klassenrangliste"_s));
    for (int empty : {1, 8, 9, 20, 22}) EXPECT_TRUE(lines[empty].isEmpty()) << empty;
}

// Controls and parents are looked up by name, so a name may occur only once in a form; each form
// has its own set. A menu has no parent, and a menu item must hang under a menu or another item,
// which allows submenus.
TEST_F(FormDesign, EveryControlNameIsUniqueAndEveryMenuItemHasAMenu) {
    for (const Form* form : {&game, &designer}) {
        QSet<QString> names;
        for (const Control& control : form->controls()) {
            EXPECT_FALSE(names.contains(control.name))
                << control.name.toStdString() << " twice in " << form->name().toStdString();
            names.insert(control.name);
        }
        for (const Control& control : form->controls()) {
            if (control.kind == ControlKind::Menu) {
                EXPECT_TRUE(control.parent.isEmpty()) << control.name.toStdString();
            }
            if (control.kind != ControlKind::MenuItem) continue;
            const Control* parent = form->find(control.parent);
            ASSERT_NE(parent, nullptr) << control.name.toStdString();
            EXPECT_TRUE(parent->kind == ControlKind::Menu || parent->kind == ControlKind::MenuItem)
                << control.name.toStdString();
        }
    }
}

// Menus and timers are not left out here, so their positions must pass as well. A right edge of
// exactly 800 still fits, as with Gewinnstufenhintergrund at 624 + 176. Gewinnerliste2 is the one
// exception and must lie wholly to the right of the window.
TEST_F(FormDesign, GameWindowHoldsEverythingButTheHiddenBestListBuffer) {
    for (const Control& control : game.controls()) {
        const bool inside = control.left >= 0 && control.top >= 0 &&
                            control.left + control.width <= 800 &&
                            control.top + control.height <= 600;
        if (control.name == u"Gewinnerliste2"_s) {
            EXPECT_GE(control.left, 800);
            EXPECT_FALSE(control.visible);
        } else {
            EXPECT_TRUE(inside) << control.name.toStdString();
        }
    }
}

// Hidden controls must fit the window too, but only visible ones are compared for overlap, so a
// hidden one may share its place with another.
TEST_F(FormDesign, DesignerControlsFitTheWindowWithoutOverlapping) {
    std::vector<const Control*> shown;
    for (const Control& control : designer.controls()) {
        if (!isDrawn(control)) continue;
        EXPECT_TRUE(control.left >= 0 && control.top >= 0 &&
                    control.left + control.width <= designer.clientWidth &&
                    control.top + control.height <= designer.clientHeight)
            << control.name.toStdString();
        if (control.visible) shown.push_back(&control);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Control& a = *shown[i];
            const Control& b = *shown[j];
            // One of the four cases is enough, and edges may touch: a control that ends at 10 and
            // one that starts at 10 are apart.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << a.name.toStdString() << " overlaps " << b.name.toStdString();
        }
    }
    EXPECT_EQ(designer.caption, u"Kwislaro - Fragendesigner"_s);
}

// Captions follow the rows and field names the columns, as in the game window: the label B stands
// at E_Antwort_C, at the top right, and C at E_Antwort_B, at the bottom left. The checks after the
// loop hold that grid in place, so a moved field cannot take its label along unnoticed.
TEST_F(FormDesign, EachLetterStandsJustLeftOfTheAnswerFieldItMarks) {
    struct Pair {
        const char* letter;
        const char* caption;
        const char* field;
    };
    const std::vector<Pair> pairs = {{"A_richtig", "A", "E_Antwort_A"},
                                     {"B_Richtig", "B", "E_Antwort_C"},
                                     {"C_Richtig", "C", "E_Antwort_B"},
                                     {"D_Richtig", "D", "E_Antwort_D"}};
    for (const Pair& pair : pairs) {
        const Control& letter = designer[QString::fromLatin1(pair.letter)];
        const Control& field = designer[QString::fromLatin1(pair.field)];
        EXPECT_EQ(letter.caption, QString::fromLatin1(pair.caption));
        // Measured from the label's right edge to the field's left edge, so a negative gap means
        // that they overlap.
        const int gap = field.left - (letter.left + letter.width);
        EXPECT_TRUE(gap >= 0 && gap <= 16) << pair.letter;
        const int letterMiddle = letter.top + letter.height / 2;
        EXPECT_TRUE(letterMiddle > field.top && letterMiddle < field.top + field.height)
            << pair.letter;
    }
    const Control& a = designer[u"E_Antwort_A"_s];
    const Control& b = designer[u"E_Antwort_B"_s];
    const Control& c = designer[u"E_Antwort_C"_s];
    const Control& d = designer[u"E_Antwort_D"_s];
    EXPECT_EQ(a.top, c.top);
    EXPECT_EQ(b.top, d.top);
    EXPECT_LT(a.top, b.top);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(c.left, d.left);
    EXPECT_LT(a.left, c.left);
}

// Where a line breaks depends on width and font together, so both are fixed for all five fields.
// The answers are 257 wide, the same as Antwort_B in the game window; the question has its own
// width of 545.
TEST_F(FormDesign, QuestionAndAnswerFieldsWrapAtTheirFixedWidths) {
    const Control& question = designer[u"Fragentext"_s];
    EXPECT_EQ(question.width, 545);
    for (const char* name :
         {"Fragentext", "E_Antwort_A", "E_Antwort_B", "E_Antwort_C", "E_Antwort_D"}) {
        const Control& field = designer[QString::fromLatin1(name)];
        EXPECT_EQ(field.kind, ControlKind::Memo) << name;
        EXPECT_TRUE(field.wordWrap) << name;
        EXPECT_EQ(field.alignment, platform::Alignment::Center) << name;
        EXPECT_EQ(field.font.name, u"Arial"_s) << name;
        EXPECT_EQ(field.font.pixelHeight, 13) << name;
        EXPECT_TRUE(field.font.has(FontStyle::Bold)) << name;
        if (field.name != u"Fragentext"_s) {
            EXPECT_EQ(field.width, 257) << name;
        }
    }
}

// Each spin control is bound to a field of its own, steps by 1, 10 or 100 and stops at 1 instead
// of wrapping round. The fields for 10 and 100 are hidden. The upper end of 10000 is checked for
// UpDownFragen alone.
TEST_F(FormDesign, SpinControlsAreBoundToTheirNumberFields) {
    struct Spin {
        const char* name;
        const char* associate;
        int increment;
    };
    for (const Spin& spin :
         {Spin{"UpDownFragen", "FragenPointer", 1}, Spin{"UpDown_Fragen_10", "FragenPointer10", 10},
          Spin{"UpDown_Fragen_100", "FragenPointer100", 100}}) {
        const Control& control = designer[QString::fromLatin1(spin.name)];
        EXPECT_EQ(control.kind, ControlKind::UpDown) << spin.name;
        ASSERT_NE(control.associate, nullptr) << spin.name;
        EXPECT_EQ(control.associate->name, QString::fromLatin1(spin.associate)) << spin.name;
        EXPECT_EQ(control.spinIncrement, spin.increment) << spin.name;
        EXPECT_EQ(control.spinMin, 1) << spin.name;
        EXPECT_FALSE(control.spinWrap) << spin.name;
        const Control& field = *control.associate;
        EXPECT_EQ(field.kind, ControlKind::Edit) << spin.name;
        EXPECT_EQ(field.text, u"1"_s) << spin.name;
    }
    EXPECT_EQ(designer[u"UpDownFragen"_s].spinMax, 10000);
    EXPECT_FALSE(designer[u"FragenPointer10"_s].visible);
    EXPECT_FALSE(designer[u"FragenPointer100"_s].visible);
}

// The maximum list leaves out the million and is otherwise the same as the minimum list, so equal
// indexes mean equal amounts in both. Up to 500.000 the amounts fill seven places and line up in
// the fixed-pitch font; the million is wider.
TEST_F(FormDesign, PrizeListsLineUpTheLadderAmounts) {
    const Control& minimum = designer[u"ComboBoxMin"_s];
    const Control& maximum = designer[u"ComboBoxMax"_s];
    ASSERT_EQ(minimum.items.size(), 16);
    ASSERT_EQ(maximum.items.size(), 15);
    EXPECT_EQ(minimum.items[0], u"      0 €"_s);
    EXPECT_EQ(minimum.items[9], u" 16.000 €"_s);
    EXPECT_EQ(minimum.items[15], u"1.000.000 €"_s);
    EXPECT_EQ(maximum.items, minimum.items.mid(0, 15));
    EXPECT_EQ(minimum.font.name, u"Courier New"_s);
    EXPECT_EQ(designer[u"ComboBoxFVerteilung"_s].items, QStringList(15, u"1"_s));
}

TEST_F(FormDesign, DesignerTextsAndHiddenHelpersAreAsDesigned) {
    EXPECT_EQ(designer[u"Hinweis_3_Zeilen"_s].caption,
              u"Achtung!!!\r\nBei Frage und den Antworten\r\nmaximal 3 Zeilen eingeben!"_s);
    EXPECT_EQ(designer[u"Rich_export"_s].caption, u"Export nach v 5"_s);
    EXPECT_TRUE(designer[u"E_DateiName"_s].readOnly);
    EXPECT_FALSE(designer[u"SuchBegriffE"_s].visible);
    EXPECT_FALSE(designer[u"Exporttext"_s].visible);
    EXPECT_EQ(designer[u"Exporttext"_s].kind, ControlKind::RichEdit);
    const Control& exportMemo = designer[u"ExportMemo"_s];
    EXPECT_TRUE(exportMemo.visible);
    EXPECT_EQ(exportMemo.width, 777);
    EXPECT_EQ(exportMemo.height, 17);
    EXPECT_EQ(designer[u"Beenden1"_s].caption, u"Zurück"_s);

    const Control& help = designer[u"HilfeMemoEdit"_s];
    EXPECT_FALSE(help.visible);
    const QStringList lines = linesOf(help);
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines[0], u"*Der Fragendesigner*"_s);
    EXPECT_TRUE(lines[11].startsWith(u"  Sie können"_s));
    EXPECT_EQ(lines[33].right(14), u"gefunden wird."_s);
}

}  // namespace
