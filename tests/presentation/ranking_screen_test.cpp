// The ranking on the projector: R (or its menu entry) shows the class's list over the whole
// game in large type; any key brings the game back. Without the best list R does nothing.
#include <QLabel>

#include "full_screen_game.h"
#include "shell/best_list_entry.h"

namespace {

class RankingScreen : public FullScreenGame {
  protected:
    QStringList switches() const override {
        return {QStringLiteral("/V"), QStringLiteral("/B01") + folder.path()};
    }
    QWidget* tableScreen() const {
        return window->clientArea()->findChild<QWidget*>(QStringLiteral("tableScreen"));
    }
};

bool isGold(QRgb c) {
    return qRed(c) > 180 && qGreen(c) > 140 && qBlue(c) < 110;
}

TEST_F(RankingScreen, RShowsTheListLargeOverTheGameAndAnyKeyBringsTheGameBack) {
    platform::Form& form = application->form1.form;
    application->desktop.dispatch([&form] {
        form[QStringLiteral("Gewinnerliste")].items[0] =
            formatBestListEntry(64000, padBestListName(QStringLiteral("Lena")),
                                QStringLiteral("12.03.2027"), QStringLiteral("Tiere"));
    });
    press(Qt::Key_R);
    const QWidget* table = tableScreen();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
    EXPECT_TRUE(form.table.shown);
    EXPECT_EQ(form.table.rows[0][1], QStringLiteral("Lena"));
    // Over the whole scaled game: the question box is gone, a gold title stands at the top.
    const QImage shown = frame();
    EXPECT_LT(qRed(shown.pixel(onScreen(QRectF(300, 275, 1, 1)).center().toPoint())), 100);
    int gold = 0;
    for (int x = 700; x < 1220; ++x) gold += isGold(shown.pixel(x, 60)) ? 1 : 0;
    EXPECT_GT(gold, 20);
    // Place 1 in gold as well, in letters some 29 pixels high at 1080 lines.
    int goldRows = 0;
    for (int y = onScreen(QRectF(0, 110, 1, 20)).top(); y < onScreen(QRectF(0, 130, 1, 1)).top();
         ++y) {
        bool any = false;
        for (int x = 420; x < 820 && !any; ++x) any = isGold(shown.pixel(x, y));
        goldRows += any ? 1 : 0;
    }
    EXPECT_GE(goldRows, 14);

    press(Qt::Key_F);
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(application->program.game.questionOpen) << "the key only closed the list";
    press(Qt::Key_F);
    EXPECT_TRUE(application->program.game.questionOpen);
}

TEST_F(FullScreenGame, WithoutTheBestListRShowsNoRanking) {
    press(Qt::Key_R);
    EXPECT_FALSE(application->form1.form.table.shown);
}

}  // namespace
