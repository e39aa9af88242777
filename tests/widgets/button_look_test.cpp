#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cstdlib>

#include "ui/qt/program_style.h"

namespace {

struct ButtonState {
    const char* name;
    QStyle::State state;
    QRgb border;
    QRgb fillTop;
    QRgb fillBottom;
    QRgb text;
};

constexpr QRgb kGold = 0xFFE1BC3E;
constexpr QRgb kNavy = 0xFF0B1E5B;

const ButtonState kStates[] = {
    {"plain", QStyle::State_Enabled, kGold, 0xFFFFFFFF, 0xFFDCE2F0, kNavy},
    {"hovered", QStyle::State_Enabled | QStyle::State_MouseOver, kGold, 0xFFFFFDF3, 0xFFF6E7B0,
     kNavy},
    {"pressed", QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken, kGold,
     kGold, kGold, kNavy},
    {"focused", QStyle::State_Enabled | QStyle::State_HasFocus, 0xFFF5D76E, 0xFFFFFFFF, 0xFFDCE2F0,
     kNavy},
    {"disabled", QStyle::State_None, 0xFFA9ADB8, 0xFFE4E6EB, 0xFFE4E6EB, 0xFF7A7F8C},
};

// Colours smoothed or spread over a gradient land within a step or two of the wanted one.
::testing::AssertionResult near(QRgb actual, QRgb expected) {
    const int tolerance = 2;
    if (std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
        std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
        std::abs(qBlue(actual) - qBlue(expected)) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << QColor(actual).name().toStdString() << " instead of "
                                         << QColor(expected).name().toStdString();
}

// Whether some pixel of the area has the colour: the letter's inside, where no smoothing is.
bool shows(const QImage& image, const QRect& area, QRgb color) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(image.pixel(x, y), color)) return true;
        }
    }
    return false;
}

QImage paint(const QStyle& style, QPushButton& button, QStyle::State state) {
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state = state;
    option.text = button.text();
    QPainter painter(&image);
    painter.setFont(button.font());
    style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
    return image;
}

// A tall button with one broad letter: the frame and both ends of the fill lie at known
// pixels, the letter in the middle.
TEST(ButtonLook, PaintsTheFrameFillAndLetteringOfEachState) {
    ui::qt::ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QPushButton button(QStringLiteral("I"));
    QFont font = button.font();
    font.setPixelSize(60);
    font.setBold(true);
    button.setFont(font);
    button.resize(120, 100);

    for (const ButtonState& expected : kStates) {
        SCOPED_TRACE(expected.name);
        const QImage image = paint(style, button, expected.state);
        EXPECT_TRUE(near(image.pixel(60, 0), expected.border));
        EXPECT_TRUE(near(image.pixel(0, 50), expected.border));
        EXPECT_TRUE(near(image.pixel(119, 50), expected.border));
        EXPECT_TRUE(near(image.pixel(60, 99), expected.border));
        EXPECT_TRUE(near(image.pixel(10, 2), expected.fillTop));
        EXPECT_TRUE(near(image.pixel(10, 97), expected.fillBottom));
        EXPECT_TRUE(shows(image, QRect(40, 20, 40, 60), expected.text));
        // The rounded corner leaves the outermost pixel to what lies behind the button.
        EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
    }
}

}  // namespace
