/*
 * Plays one short quiz game through key presses and checks, stage by stage, both the game's state
 * and where things land on a 1920 x 1080 screen. The fixture starts the program with three
 * questions and keeps its main window. Its helpers turn the right position into a key or a
 * component name, and compare the view's mapping with a scaling worked out here. The test is one
 * continuous game, two right answers and then a wrong one, so later checks depend on the earlier
 * steps.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "real_program.h"
#include "ui/qt/scaled_client_view.h"
#include "ui/qt/timer_view.h"

namespace {

// One question for each of the first three levels.
const char kThreeQuestions[] =
    "[Thema]\r\nThema=Tiere\r\nFragen=3\r\n\r\n"
    "[1]\r\nFZ1=Welches Tier bellt?\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=0\r\n"
    "Antwort_1=1Hund\r\nAntwort_2=0Katze\r\nAntwort_3=0Maus\r\nAntwort_4=0Kuh\r\n"
    "[2]\r\nFZ1=Welches Tier miaut?\r\nFZ2=\r\nFZ3=\r\nMin=100\r\nMax=100\r\n"
    "Antwort_1=1Katze\r\nAntwort_2=0Hund\r\nAntwort_3=0Maus\r\nAntwort_4=0Kuh\r\n"
    "[3]\r\nFZ1=Welches Tier piepst?\r\nFZ2=\r\nFZ3=\r\nMin=200\r\nMax=200\r\n"
    "Antwort_1=1Maus\r\nAntwort_2=0Katze\r\nAntwort_3=0Hund\r\nAntwort_4=0Kuh\r\n";

// 600 design pixels on a 1080-pixel screen, the 800 of the width centred in 1920.
constexpr double kFactor = 1.8;
// At 1.8 the width takes 1440 of 1920 pixels, leaving 240 on each side; the height fills all 1080,
// so nothing is added vertically.
const QPointF kOffset(240, 0);

// Scales first, then shifts: Click_A at (4, 323), 305 by 65, lands at (247.2, 581.4), 549 by 117.
QRectF onScreen(const QRectF& design) {
    return QRectF(kOffset + design.topLeft() * kFactor, design.size() * kFactor);
}

// The whole game window full screen on a 1920 x 1080 screen, played by keys alone.
class FullScreenGame : public RealProgram {
  protected:
    // A fatal failure here keeps the test body from running, so the helpers can use window without
    // a null check. The message text is read only on failure, when the list has a first entry.
    void SetUp() override {
        start(kThreeQuestions, {QStringLiteral("/V")});
        window = view->window(QStringLiteral("Form1"));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(services.messages.empty()) << services.messages.front().text.toStdString();
    }

    QWidget* widget(const QString& name) const {
        return window->clientArea()->findChild<QWidget*>(name);
    }
    void press(Qt::Key key) { QTest::keyClick(&window->scaledView(), key); }
    // The key of the field the player reads as the right (or a wrong) answer.
    Qt::Key answerKey(bool right) const {
        const int position = application->program.game.rightPosition;
        // A wrong answer is the next position, with 4 wrapping round to 1.
        const int chosen = right ? position : position % 4 + 1;
        // The two middle letters are swapped: position 2 is answered with C, while component()
        // names the same field B.
        static const Qt::Key keyOfPosition[] = {Qt::Key_A, Qt::Key_C, Qt::Key_B, Qt::Key_D};
        return keyOfPosition[chosen - 1];
    }
    QString component(bool right) const {
        const int position = application->program.game.rightPosition;
        const int chosen = right ? position : position % 4 + 1;
        return QString(QChar(u'A' + chosen - 1));
    }
    // The pointer's ride, tick by tick, without waiting for the clock.
    void runTimer(const char* name) {
        platform::Control& timer = application->form1.form[QLatin1String(name)];
        // Ends once the handler disables the timer. The cap of 200 ticks keeps a timer that never
        // stops from hanging the test; reaching it raises no failure here.
        for (int i = 0; i < 200 && timer.enabled; ++i) application->desktop.dispatch(timer.onTimer);
    }
    void expectOnScreen(const char* name) {
        const QWidget* shown = widget(QLatin1String(name));
        ASSERT_NE(shown, nullptr) << name;
        // Both rectangles come from the same design geometry, so this tests the view's mapping,
        // not the widget's place in the design or its visibility.
        const QRectF actual = window->scaledView().viewRectOf(QRectF(shown->geometry()));
        const QRectF expected = onScreen(QRectF(shown->geometry()));
        EXPECT_NEAR(actual.left(), expected.left(), 1.0) << name;
        EXPECT_NEAR(actual.top(), expected.top(), 1.0) << name;
        EXPECT_NEAR(actual.width(), expected.width(), 1.0) << name;
        EXPECT_NEAR(actual.height(), expected.height(), 1.0) << name;
    }
    QRgb pixelAt(const QRectF& design) {
        const QImage frame = window->scaledView().grab().toImage();
        return frame.pixel(onScreen(design).center().toPoint());
    }

    ui::qt::FormWindow* window = nullptr;
};

TEST_F(FullScreenGame, KeysAlonePlayAGameOnTheWholeScreenScaledByOneFactor) {
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), window->screen()->geometry());
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_DOUBLE_EQ(window->scaledView().factor(), kFactor);
    // Every handler still sees the design's coordinates.
    EXPECT_EQ(widget(QStringLiteral("Click_A"))->geometry(), QRect(4, 323, 305, 65));
    for (const char* field : {"Click_A", "Click_B", "Click_C", "Click_D", "AGelb", "DGruen"}) {
        expectOnScreen(field);
    }

    for (int question = 1; question <= 2; ++question) {
        press(Qt::Key_F);
        ASSERT_TRUE(application->program.game.questionOpen) << question;
        press(answerKey(true));
        const QString box = component(true) + QStringLiteral("Gelb");
        EXPECT_TRUE(widget(box)->isVisible());
        // The yellow box is drawn where the scaled design puts it.
        const QRgb marked = pixelAt(QRectF(widget(box)->geometry()).adjusted(40, 20, -200, -20));
        // The uneven margins put the sampled point 80 design pixels left of the box's centre, (40
        // - 200) / 2. High red with low blue counts as yellow.
        EXPECT_GT(qRed(marked), 200);
        EXPECT_LT(qBlue(marked), 140);
        press(Qt::Key_Return);
        // The level rises on Return itself, before Timer1 is run; the pointer is checked at both
        // ends of its ride.
        EXPECT_EQ(application->program.game.level, question);
        expectOnScreen("Gewinnzeiger");
        runTimer("Timer1");
        expectOnScreen("Gewinnzeiger");
    }
    EXPECT_EQ(widget(QStringLiteral("Gewinnzeiger"))->y(), 380);

    // Page Down first opens the question as F did, then settles the answer as Return did.
    press(Qt::Key_PageDown);
    ASSERT_TRUE(application->program.game.questionOpen);
    press(answerKey(false));
    press(Qt::Key_PageDown);
    const QString green = component(true) + QStringLiteral("Gruen");
    // The green box belongs to the right answer, although a wrong one was chosen.
    EXPECT_TRUE(widget(green)->isVisible());
    const QRgb right = pixelAt(QRectF(widget(green)->geometry()).adjusted(40, 20, -200, -20));
    EXPECT_GT(qGreen(right), qRed(right));
    runTimer("Timer2");
    ASSERT_TRUE(widget(QStringLiteral("Gewinntafel"))->isVisible());
    expectOnScreen("Gewinntafel");
    EXPECT_EQ(application->program.game.winnings, 0);

    // The full stop blacks the screen out; any key brings the game back and does no more.
    press(Qt::Key_Period);
    const QWidget* curtain = window->scaledView().findChild<QWidget*>(QStringLiteral("curtain"));
    ASSERT_NE(curtain, nullptr);
    EXPECT_TRUE(curtain->isVisible());
    EXPECT_EQ(curtain->size(), QSize(1920, 1080));
    press(Qt::Key_N);
    EXPECT_FALSE(curtain->isVisible());
    EXPECT_TRUE(widget(QStringLiteral("Button_nochmal"))->isVisible());

    // Hidden while the designer is open, it comes back full screen.
    platform::Form& form = application->form1.form;
    // The checks that follow rely on dispatch having run the handler by the time it returns.
    application->desktop.dispatch([&form] { form.hide(); });
    EXPECT_FALSE(window->isVisible());
    application->desktop.dispatch([&form] { form.show(); });
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isFullScreen());

    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(window->menuBar()->isVisible());
    press(Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    press(Qt::Key_F11);
    EXPECT_FALSE(window->isFullScreen());
    // The form's own flag has to follow the window when keys switch the mode.
    EXPECT_FALSE(application->form1.form.fullScreen);
}

}  // namespace
