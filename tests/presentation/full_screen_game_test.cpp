/*
 * Plays one game by key presses in the full-screen window and checks the game state together with
 * what is drawn. Two right answers raise the level, a wrong one on the third question leaves no
 * winnings, and then blackout, hiding and leaving full screen are tried. The steps build on one
 * another, so their order matters.
 */
#include "full_screen_game.h"

#include <QMenuBar>
#include <QScreen>

#include "ui/qt/timer_view.h"

namespace {

TEST_F(FullScreenGame, KeysAlonePlayAGameOnTheWholeScreenScaledByOneFactor) {
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), window->screen()->geometry());
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_DOUBLE_EQ(window->scaledView().factor(), kFactor);
    // Every handler still sees the design's coordinates.
    EXPECT_EQ(widget(QStringLiteral("Click_A"))->geometry(), QRect(4, 323, 305, 65));
    // Click_A at (4, 323) must land at (240 + 4 * 1.8, 323 * 1.8) = (247.2, 581.4), give or take a
    // pixel.
    for (const char* field : {"Click_A", "Click_B", "Click_C", "Click_D", "AGelb", "DGruen"}) {
        expectOnScreen(field);
    }

    for (int question = 1; question <= 2; ++question) {
        press(Qt::Key_F);
        ASSERT_TRUE(application->program.game.questionOpen) << question;
        press(answerKey(true));
        // The key goes by the place on the screen, the box by the component: at position 2 the key
        // is C but the box is BGelb.
        const QString box = component(true) + QStringLiteral("Gelb");
        EXPECT_TRUE(widget(box)->isVisible());
        // The yellow box is drawn where the scaled design puts it.
        const QRgb marked = pixelAt(QRectF(widget(box)->geometry()).adjusted(40, 20, -200, -20));
        EXPECT_GT(qRed(marked), 200);
        EXPECT_LT(qBlue(marked), 140);
        press(Qt::Key_Return);
        EXPECT_EQ(application->program.game.level, question);
        expectOnScreen("Gewinnzeiger");
        // Ticks until the timer is disabled, at most 200 times, so the place is checked at both
        // ends of the ride.
        runTimer("Timer1");
        expectOnScreen("Gewinnzeiger");
    }
    EXPECT_EQ(widget(QStringLiteral("Gewinnzeiger"))->y(), 380);

    press(Qt::Key_PageDown);
    ASSERT_TRUE(application->program.game.questionOpen);
    press(answerKey(false));
    // The key that opened the question now reveals the right answer, because one has been given.
    press(Qt::Key_PageDown);
    const QString green = component(true) + QStringLiteral("Gruen");
    EXPECT_TRUE(widget(green)->isVisible());
    // pixelAt takes the rectangle's centre, so the margins 40 and -200 move the sample 80 design
    // pixels left of the box's middle.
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
    // The form's own flag has to follow the window out of full screen.
    EXPECT_FALSE(application->form1.form.fullScreen);
}

}  // namespace
