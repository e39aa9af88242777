// The question and its answers on the projector: as large as their boxes allow, never out
// of them, the four answers alike; the window at the design's size shows the design.
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>

#include "full_screen_game.h"
#include "game/question_caption.h"
#include "platform/user_actions.h"

namespace {

// The black of the text; the blue around the boxes has more blue than this.
bool isDark(QRgb c) {
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}

// The rows of a screen rectangle holding dark (text) pixels: first and last, or -1.
std::pair<int, int> darkRows(const QImage& image, const QRect& area) {
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isDark(image.pixel(x, y))) continue;
            if (first < 0) first = y;
            last = y;
            break;
        }
    }
    return {first, last};
}

// The question box inside its frame, and the answer fields between the letter and the mark
// symbol at the right end (which starts 276 pixels into the box).
const QRectF kQuestionBox(38, 245, 549, 61);
const QRectF kAnswerBoxes[] = {QRectF(32, 328, 244, 55), QRectF(340, 328, 246, 55),
                               QRectF(32, 400, 244, 55), QRectF(340, 400, 246, 55)};

class FittedText : public FullScreenGame {
  protected:
    QByteArray questionFile() const override {
        // Capitals only, so the height of the dark rows is the cap height.
        return "[Thema]\r\nThema=Tiere\r\nFragen=1\r\n\r\n"
               "[1]\r\nFZ1=WELCHES TIER BELLT?\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=0\r\n"
               "Antwort_1=1Hund\r\nAntwort_2=0Katze\r\nAntwort_3=0Maus\r\n"
               "Antwort_4=0Ein Nilpferd\r\n";
    }
    QLabel* label(const char* name) const {
        return qobject_cast<QLabel*>(widget(QLatin1String(name)));
    }
    // The label's text as the label lays it out lies within the label, and the label within
    // the box.
    void expectInside(const char* name, const QRectF& box) const {
        const QLabel* shown = label(name);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_TRUE(box.toAlignedRect().contains(shown->geometry()))
            << name << " at " << shown->geometry().y() << "+" << shown->geometry().height();
        const int flags = Qt::AlignHCenter | (shown->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            QFontMetrics(shown->font())
                .boundingRect(QRect(0, 0, shown->width(), 10000), flags, shown->text());
        EXPECT_LE(needed.width(), shown->width()) << name;
        EXPECT_LE(needed.height(), shown->height()) << name;
    }
};

TEST_F(FittedText, AOneLineQuestionStandsAtLeast30PixelsHighAt1080) {
    press(Qt::Key_F);
    const auto [top, bottom] = darkRows(frame(), onScreen(kQuestionBox).toRect());
    ASSERT_GE(top, 0);
    RecordProperty("capHeightPixels", bottom - top + 1);
    EXPECT_GE(bottom - top + 1, 30);
    // All four answers in one size, though one is much longer than the others.
    const int answerSize = label("Antwort_A")->font().pixelSize();
    EXPECT_GT(answerSize, 13);
    for (const char* name : {"Antwort_B", "Antwort_C", "Antwort_D"}) {
        EXPECT_EQ(label(name)->font().pixelSize(), answerSize) << name;
    }

    // The window at the design's size shows the design's sizes and places.
    press(Qt::Key_Escape);
    ASSERT_FALSE(window->isFullScreen());
    window->resize(800, 600 + window->menuBar()->height());
    QCoreApplication::processEvents();
    for (const char* name : {"Anz_FZ1", "Antwort_A", "Antwort_D"}) {
        const platform::Control& control = application->form1.form[QLatin1String(name)];
        EXPECT_EQ(label(name)->font().pixelSize(), 13) << name;
        EXPECT_EQ(label(name)->geometry(),
                  QRect(control.left, control.top, control.width, control.height))
            << name;
    }
}

// The longest question of the example quiz with its longest answers, on the projector and
// in the window with a large font chosen: no text leaves its box.
TEST_F(FittedText, TheLongestQuestionOfTheExampleQuizStaysInItsBox) {
    const QString example = QStringLiteral(KWISLARO_SOURCE_DIR "/examples/beispiel-quiz.txt");
    Application& app = *application;
    app.desktop.dispatch([&app, example] { app.form1.FragenEinlesen(example); });
    const QuestionData& questions = app.program.questions;
    ASSERT_GT(questions.questionCount, 100);
    QString longestQuestion;
    QString longestAnswer;
    for (int position = 1; position <= questions.questionCount; ++position) {
        const Frage& question = questions.questionStore.at(position);
        const QString caption = game::questionCaption(question.FZ1, question.FZ2, question.FZ3);
        if (caption.size() > longestQuestion.size()) longestQuestion = caption;
        for (int answer = 1; answer <= 4; ++answer) {
            const QString text = question.Antwort[answer].mid(1);
            if (text.size() > longestAnswer.size()) longestAnswer = text;
        }
    }
    ASSERT_TRUE(longestQuestion.contains(QStringLiteral("\r\n")));

    press(Qt::Key_F);
    platform::Form& form = app.form1.form;
    app.desktop.dispatch([&form, longestQuestion, longestAnswer] {
        form[QStringLiteral("Anz_FZ1")].caption = longestQuestion;
        for (const char* name : {"Antwort_A", "Antwort_B", "Antwort_C", "Antwort_D"}) {
            form[QLatin1String(name)].caption = longestAnswer;
        }
    });
    const auto check = [this](const char* when) {
        SCOPED_TRACE(when);
        expectInside("Anz_FZ1", kQuestionBox);
        const char* answers[] = {"Antwort_A", "Antwort_C", "Antwort_B", "Antwort_D"};
        for (int i = 0; i < 4; ++i) expectInside(answers[i], kAnswerBoxes[i]);
        // Between the question box and the answers the screen shows no text.
        const QRect gap = window->scaledView().viewRectOf(QRectF(40, 309, 560, 12)).toRect();
        EXPECT_EQ(darkRows(frame(), gap).first, -1);
    };
    check("full screen");
    EXPECT_GT(label("Anz_FZ1")->font().pixelSize(), 13);

    press(Qt::Key_Escape);
    platform::Font large = form[QStringLiteral("Antwort_A")].font;
    large.setPointSize(24);
    app.desktop.dispatch([&form, large] {
        for (const char* name : {"Anz_FZ1", "Antwort_A", "Antwort_B", "Antwort_C", "Antwort_D"}) {
            form[QLatin1String(name)].font = large;
        }
    });
    check("window, 24 points chosen");
}

}  // namespace
