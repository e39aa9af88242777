#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "real_program.h"
#include "ui/qt/scaled_client_view.h"

// One question for each of the first three levels.
inline const char kThreeQuestions[] =
    "[Thema]\r\nThema=Tiere\r\nFragen=3\r\n\r\n"
    "[1]\r\nFZ1=Welches Tier bellt?\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=0\r\n"
    "Antwort_1=1Hund\r\nAntwort_2=0Katze\r\nAntwort_3=0Maus\r\nAntwort_4=0Kuh\r\n"
    "[2]\r\nFZ1=Welches Tier miaut?\r\nFZ2=\r\nFZ3=\r\nMin=100\r\nMax=100\r\n"
    "Antwort_1=1Katze\r\nAntwort_2=0Hund\r\nAntwort_3=0Maus\r\nAntwort_4=0Kuh\r\n"
    "[3]\r\nFZ1=Welches Tier piepst?\r\nFZ2=\r\nFZ3=\r\nMin=200\r\nMax=200\r\n"
    "Antwort_1=1Maus\r\nAntwort_2=0Katze\r\nAntwort_3=0Hund\r\nAntwort_4=0Kuh\r\n";

// 600 design pixels on a 1080-pixel screen, the 800 of the width centred in 1920.
inline constexpr double kFactor = 1.8;
inline const QPointF kOffset(240, 0);

inline QRectF onScreen(const QRectF& design) {
    return QRectF(kOffset + design.topLeft() * kFactor, design.size() * kFactor);
}

// The whole game window full screen on a 1920 x 1080 screen, played by keys alone.
class FullScreenGame : public RealProgram {
  protected:
    // A test may play another file, or add switches.
    virtual QByteArray questionFile() const { return kThreeQuestions; }
    virtual QStringList switches() const { return {QStringLiteral("/V")}; }

    void SetUp() override {
        start(questionFile(), switches());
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
        const int chosen = right ? position : position % 4 + 1;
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
        for (int i = 0; i < 200 && timer.enabled; ++i) application->desktop.dispatch(timer.onTimer);
    }
    void expectOnScreen(const char* name) {
        const QWidget* shown = widget(QLatin1String(name));
        ASSERT_NE(shown, nullptr) << name;
        const QRectF actual = window->scaledView().viewRectOf(QRectF(shown->geometry()));
        const QRectF expected = onScreen(QRectF(shown->geometry()));
        EXPECT_NEAR(actual.left(), expected.left(), 1.0) << name;
        EXPECT_NEAR(actual.top(), expected.top(), 1.0) << name;
        EXPECT_NEAR(actual.width(), expected.width(), 1.0) << name;
        EXPECT_NEAR(actual.height(), expected.height(), 1.0) << name;
    }
    QImage frame() const { return window->scaledView().grab().toImage(); }
    QRgb pixelAt(const QRectF& design) const {
        return frame().pixel(onScreen(design).center().toPoint());
    }

    ui::qt::FormWindow* window = nullptr;
};
