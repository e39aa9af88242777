/*
 * Checks on the program's real windows that a screen reader finds a name for the shown controls
 * and that the designer can be worked from the keyboard. The fixture starts the game on a quiz of
 * one question and opens the designer from the game's menu, so both windows exist before a test
 * body runs. Two helpers turn a window into a list of object names; comparing such lists makes a
 * failure print which controls are unnamed or out of order.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QTest>
#include <QWidget>

#include "qt_printers.h"
#include "real_program.h"

using namespace Qt::StringLiterals;

namespace {

// The digit in front of an answer's text says whether it is right: "1Hund" is the right answer
// here, the other three start with 0. The Space test relies on answer 1 being the right one at the
// start.
const QByteArray kQuiz =
    "[Thema]\r\nThema=Tiere\r\nFragen=1\r\nAutor=Frau Meier\r\n\r\n[1]\r\nFZ1=Welches Tier "
    "bellt?\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=500\r\nAntwort_1=1Hund\r\nAntwort_2=0Katze\r\n"
    "Antwort_3=0Maus\r\nAntwort_4=0Kuh\r\n";

class AccessibleControls : public RealProgram {
  protected:
    // The cancelling answer has to be queued before the menu entry is triggered, because the
    // dialog it answers comes up while the designer opens. A fatal failure here keeps the test
    // body from running, so tests may use both window pointers unchecked.
    void SetUp() override {
        start(kQuiz, {QStringLiteral("/F")});
        platform::scripted::DialogAnswer cancel;
        cancel.cancel = true;
        services.answers.push_back(cancel);
        game = view->window(QStringLiteral("Form1"));
        ASSERT_NE(game, nullptr);
        auto* action = game->findChild<QAction*>(QStringLiteral("Fragendateibearbeiten1"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        designer = view->window(QStringLiteral("Form2"));
        ASSERT_NE(designer, nullptr);
    }

    // Every shown control's widget, in the order Tab walks them from the first.
    static QStringList tabChain(ui::qt::FormWindow& window) {
        QStringList names;
        QWidget* area = window.clientArea();
        // The focus chain is a ring, so the walk is over when it comes back to the client area it
        // started from. The limit of 500 collected names stops a chain that does not lead back
        // there.
        for (QWidget* widget = area->nextInFocusChain(); widget != area && names.size() < 500;
             widget = widget->nextInFocusChain()) {
            // A policy such as Qt::StrongFocus contains the TabFocus bit and passes, while
            // Qt::ClickFocus does not. isVisibleTo asks whether the widget would show if the
            // window did, so the result does not depend on the window being on screen.
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) &&
                widget->isEnabled()) {
                names << widget->objectName();
            }
        }
        return names;
    }

    // The shown controls a screen reader would have to announce without a name.
    static QStringList unnamed(ui::qt::FormWindow& window) {
        QStringList names;
        for (QWidget* widget :
             window.clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!widget->isVisibleTo(&window)) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            // A widget without any accessible interface counts as unnamed, and so does one whose
            // name is nothing but spaces.
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
                names << widget->objectName();
            }
        }
        return names;
    }

    ui::qt::FormWindow* game = nullptr;
    ui::qt::FormWindow* designer = nullptr;
};

TEST_F(AccessibleControls, EveryShownControlOfBothWindowsHasAName) {
    EXPECT_EQ(unnamed(*designer), QStringList());
    designer->hide();
    game->show();
    EXPECT_EQ(unnamed(*game), QStringList());
    // A question shown, marked and evaluated shows the boxes and marks as well.
    auto click = [this](const char* name) {
        auto* widget = game->clientArea()->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(widget, nullptr) << name;
        QTest::mouseClick(widget, Qt::LeftButton);
    };
    click("Button_Frage");
    click("Click_A");
    click("Button_Richtig");
    EXPECT_EQ(unnamed(*game), QStringList());
}

TEST_F(AccessibleControls, TabWalksTheDesignerInReadingOrderAndSpaceOnALetterMarksItsAnswer) {
    // The letters run from A to D, but the fields behind them run A, C, B, D. C_Richtig is
    // followed by E_Antwort_B, which is why Space on "C" further down has to show RightMark_B.
    EXPECT_EQ(tabChain(*designer), (QStringList{u"E_DateiName"_s,
                                                u"E_TitelZeile"_s,
                                                u"E_AutorZeile"_s,
                                                u"FragenPointer"_s,
                                                u"FragenZahlAnz"_s,
                                                u"ComboBoxFVerteilung"_s,
                                                u"Fragentext"_s,
                                                u"A_richtig"_s,
                                                u"E_Antwort_A"_s,
                                                u"B_Richtig"_s,
                                                u"E_Antwort_C"_s,
                                                u"C_Richtig"_s,
                                                u"E_Antwort_B"_s,
                                                u"D_Richtig"_s,
                                                u"E_Antwort_D"_s,
                                                u"ComboBoxMin"_s,
                                                u"ComboBoxMax"_s,
                                                u"Button_Frage_ausschneiden"_s,
                                                u"Button_Frage_einfuegen"_s,
                                                u"Button_Frage_loeschen"_s,
                                                u"Rich_export"_s,
                                                u"Button_Suchen"_s,
                                                u"ExportMemo"_s}));
    auto* letter = designer->clientArea()->findChild<QWidget*>(u"C_Richtig"_s);
    ASSERT_NE(letter, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(letter);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"C"_s);
    EXPECT_EQ(accessible->text(QAccessible::Description), u"Antwort C als richtig markieren"_s);
    designer->activateWindow();
    // Keyboard focus takes effect only in an active window, so activation is awaited before
    // setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(designer));
    letter->setFocus();
    QTest::keyClick(letter, Qt::Key_Space);
    // "C" marks the field at the lower left, answer 2.
    auto* mark = designer->clientArea()->findChild<QWidget*>(u"RightMark_B"_s);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisibleTo(designer));
    // Answer 1 was the right one in the quiz, so its mark has to be gone: the mark moves and is
    // not added to the first.
    EXPECT_FALSE(
        designer->clientArea()->findChild<QWidget*>(u"RightMark_A"_s)->isVisibleTo(designer));
}

}  // namespace
