#include <QColor>

#include "full_screen_game.h"

namespace {

// How many pixels of a screen rectangle pass a test, and how many there are.
template <typename Test>
std::pair<int, int> countPixels(const QImage& image, const QRect& area, Test test) {
    int passed = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            passed += test(image.pixel(x, y)) ? 1 : 0;
            ++all;
        }
    }
    return {passed, all};
}

bool isRed(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isLight(QRgb c) {
    return qRed(c) > 110 && qGreen(c) > 110 && qBlue(c) > 110;
}
bool isBlack(QRgb c) {
    return qRed(c) < 8 && qGreen(c) < 8 && qBlue(c) < 8;
}

using ProjectorLook = FullScreenGame;

TEST_F(ProjectorLook, MarginsAndTheBlankScreenGiveNoLight) {
    // 240 pixels left and right of the scaled design.
    const QImage shown = frame();
    for (const QRect& margin : {QRect(0, 0, 240, 1080), QRect(1680, 0, 240, 1080)}) {
        const auto [black, all] = countPixels(shown, margin.adjusted(0, 0, -1, -1), isBlack);
        EXPECT_EQ(black, all) << margin.x();
    }
    // The design's own edge is not black: the margins are the screen's, not the game's.
    EXPECT_FALSE(isBlack(shown.pixel(245, 540)));

    press(Qt::Key_Period);
    const QImage blank = window->grab().toImage();
    const auto [black, all] = countPixels(blank, blank.rect().adjusted(0, 0, -1, -1), isBlack);
    EXPECT_EQ(black, all);
    press(Qt::Key_Space);
    EXPECT_FALSE(isBlack(frame().pixel(960, 100)));
}

TEST_F(ProjectorLook, AUsedJokerKeepsItsSymbolCrossedOutInRedAndAnUnusedOneHasNoCross) {
    struct Badge {
        const char* name;
        Qt::Key key;
        QRectF design;  // inside the badge's gold ring
    };
    const Badge badges[] = {{"50:50", Qt::Key_1, QRectF(645, 448, 38, 26)},
                            {"telephone", Qt::Key_2, QRectF(697, 448, 39, 26)},
                            {"next question", Qt::Key_3, QRectF(750, 448, 38, 26)}};
    const auto look = [this](const Badge& badge) {
        const QImage shown = frame();
        const QRect area = onScreen(badge.design).toRect();
        return std::pair{countPixels(shown, area, isRed).first,
                         countPixels(shown, area, isLight).first};
    };
    for (const Badge& badge : badges) {
        const auto [red, light] = look(badge);
        EXPECT_EQ(red, 0) << badge.name << " unused";
        EXPECT_GT(light, 80) << badge.name << " unused shows its symbol";
    }
    press(Qt::Key_F);
    for (const Badge& badge : badges) press(badge.key);
    for (const Badge& badge : badges) {
        const auto [red, light] = look(badge);
        // A cross over the badge, not a red oval: the symbol is still seen between its bars.
        const int area =
            onScreen(badge.design).toRect().width() * onScreen(badge.design).toRect().height();
        EXPECT_GT(red, area / 10) << badge.name << " used";
        EXPECT_LT(red, area / 2) << badge.name << " used";
        EXPECT_GT(light, 15) << badge.name << " used shows its symbol";
    }
}

// The link label takes a click of the mouse on the scaled screen and opens the handbook.
TEST_F(ProjectorLook, TheHandbookLinkOpensTheHandbookFromTheFullScreen) {
    qputenv("KWISLARO_HANDBOOK", "/schule/handbuch.html");
    const QWidget* link = widget(QStringLiteral("Copyright1"));
    ASSERT_NE(link, nullptr);
    const QPoint at = onScreen(QRectF(link->geometry())).center().toPoint();
    QTest::mouseClick(window->scaledView().viewport(), Qt::LeftButton, {}, at);
    qunsetenv("KWISLARO_HANDBOOK");
    EXPECT_EQ(services.opened, std::vector{QStringLiteral("/schule/handbuch.html")});
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
