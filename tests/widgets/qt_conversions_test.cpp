/*
 * Checks the conversions between the program's own fonts and texts and those of Qt. Fonts and CR
 * LF texts are taken there and back to show that nothing is lost.
 */
#include "ui/qt/qt_conversions.h"

#include <gtest/gtest.h>

namespace {

using platform::FontStyle;

TEST(FontConversion, DesignFontsUseStandInsAndComeBackUnderTheirDesignNames) {
    const struct {
        const char* design;
        const char* standIn;
    } cases[] = {{"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"}};
    for (const auto& c : cases) {
        platform::Font font;
        font.name = QString::fromLatin1(c.design);
        font.pixelHeight = 13;
        font.style = FontStyle::Bold | FontStyle::Underline;
        font.color = 0x123456;

        const QFont shown = ui::qt::toQFont(font);
        EXPECT_EQ(shown.family(), QString::fromLatin1(c.standIn));
        EXPECT_EQ(shown.pixelSize(), 13);
        EXPECT_TRUE(shown.bold() && shown.underline() && !shown.italic());
        EXPECT_EQ(ui::qt::fromQFont(shown, font.color), font);
    }
}

TEST(FontConversion, PointSizedFontFromDialogBecomesScreenPixels) {
    QFont chosen(QStringLiteral("Liberation Sans"));
    chosen.setPointSize(10);
    // At 96 dots per inch, 10 points are 10 * 96 / 72 = 13.33 pixels, stored as 13.
    EXPECT_EQ(ui::qt::fromQFont(chosen, 0).pixelHeight, 13);
}

TEST(TextConversion, CrLfLinesBecomeWidgetLinesAndBack) {
    const QString data = QStringLiteral("eins\r\nzwei\r\n\r\ndrei");
    EXPECT_EQ(ui::qt::toWidgetText(data), QStringLiteral("eins\nzwei\n\ndrei"));
    EXPECT_EQ(ui::qt::toDataText(ui::qt::toWidgetText(data)), data);
}

}  // namespace
