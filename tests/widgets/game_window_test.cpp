/*
 * Plays through the real program's game window with simulated clicks and typing, using widgets
 * found by name. Both fixtures build on RealProgram, whose start() takes the quiz file's content
 * and optional command-line arguments and must run before a window can be looked up. One test
 * answers a question correctly; the other enters a name after a game has ended.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "real_program.h"

namespace {

// The digit after the equals sign marks the right answer: Hund has 1, the other three have 0.
const char kOneQuestion[] =
    "[Thema]\r\nThema=Tiere\r\nFragen=1\r\nAutor=Frau Meier\r\n\r\n"
    "[1]\r\nFZ1=Welches Tier bellt?\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=500\r\n"
    "Antwort_1=1Hund\r\nAntwort_2=0Katze\r\nAntwort_3=0Maus\r\nAntwort_4=0Kuh\r\n";

// The real game window on real widgets, offscreen: one path from [Frage] to the green answer.
class GameWindow : public RealProgram {
  protected:
    void SetUp() override {
        start(kOneQuestion);
        window = view->window(QStringLiteral("Form1"));
        // A fatal failure in SetUp() keeps the test body from running, so the body can use the
        // window without checking it again.
        ASSERT_NE(window, nullptr);
    }

    template <typename T>
    T* widget(const char* name) const {
        return window->clientArea()->findChild<T*>(QLatin1String(name));
    }

    ui::qt::FormWindow* window = nullptr;
};

TEST_F(GameWindow, ClickingThroughAQuestionShowsTheRightAnswerGreen) {
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kwislaro"));

    auto* frage = widget<QPushButton>("Button_Frage");
    ASSERT_NE(frage, nullptr);
    QTest::mouseClick(frage, Qt::LeftButton);
    EXPECT_EQ(widget<QLabel>("Anz_FZ1")->text(), QStringLiteral("Welches Tier bellt?"));

    // Mark whichever field shows the right answer.
    const char* const fields[][3] = {{"Antwort_A", "Click_A", "AGelb"},
                                     {"Antwort_B", "Click_B", "BGelb"},
                                     {"Antwort_C", "Click_C", "CGelb"},
                                     {"Antwort_D", "Click_D", "DGelb"}};
    // Runs parallel to the rows above, so one index picks the text, the clickable field, the mark
    // and the green field of the same answer.
    const char* const greens[] = {"AGruen", "BGruen", "CGruen", "DGruen"};
    // The test does not assume which field holds the right answer. If none shows it, -1 remains,
    // and the check after the loop stops the test before it is used as an index.
    int right = -1;
    for (int i = 0; i < 4; ++i) {
        if (widget<QLabel>(fields[i][0])->text() == u"Hund") right = i;
    }
    ASSERT_GE(right, 0);
    QWidget* field = window->clientArea()->findChild<QWidget*>(QLatin1String(fields[right][1]));
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(
        window->clientArea()->findChild<QWidget*>(QLatin1String(fields[right][2]))->isVisible());

    auto* richtig = widget<QPushButton>("Button_Richtig");
    ASSERT_TRUE(richtig->isVisible());
    QTest::mouseClick(richtig, Qt::LeftButton);
    EXPECT_TRUE(
        window->clientArea()->findChild<QWidget*>(QLatin1String(greens[right]))->isVisible());
    // Once the answer is confirmed the button must be gone, and one right answer has raised the
    // level to 1.
    EXPECT_FALSE(richtig->isVisible());
    EXPECT_EQ(application->program.game.level, 1);
}

}  // namespace

namespace {

// Best-list mode: the name field comes up holding its prompt, all of it selected, so the
// name typed replaces the prompt instead of landing behind it in the shared list.
class NameEntry : public RealProgram {};

TEST_F(NameEntry, TypingReplacesThePromptTheFieldCameWith) {
    // The name field comes up in this mode after the game is stopped and another one is asked for,
    // hence the two clicks below.
    start(kOneQuestion, {QStringLiteral("/B01")});
    ui::qt::FormWindow* window = view->window(QStringLiteral("Form1"));
    const auto find = [window](const char* name) {
        return window->clientArea()->findChild<QWidget*>(QLatin1String(name));
    };
    QTest::mouseClick(find("Button_aufhoeren"), Qt::LeftButton);
    QTest::mouseClick(find("Button_nochmal"), Qt::LeftButton);
    auto* name = qobject_cast<QLineEdit*>(find("NamenEingabe"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isVisible());
    QCoreApplication::processEvents();  // the focus arrives after the event
    EXPECT_EQ(name->selectedText(), QStringLiteral("Gib hier deinen Namen ein!"));

    QTest::keyClicks(name, QStringLiteral("Lena"));
    EXPECT_EQ(name->text(), QStringLiteral("Lena"));
    // The form's data must follow as well, since the program reads the name from there and not
    // from the widget.
    EXPECT_EQ(application->form1.form[QStringLiteral("NamenEingabe")].text, QStringLiteral("Lena"));
}

}  // namespace
