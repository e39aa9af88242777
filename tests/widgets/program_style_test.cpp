/*
 * Renders the style's two toolbar overflow icons to images and compares their pixels, then checks
 * that an icon the style does not draw itself still arrives from the Fusion base.
 */
#include "ui/qt/program_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>

namespace {

// The overflow arrows are drawn, not read: each must show something, and point its own way.
TEST(ProgramStyle, DrawsBothOverflowArrowsAndLeavesTheOtherIconsToItsBase) {
    ui::qt::ProgramStyle programStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Calls go through QStyle, the interface widgets use.
    const QStyle& style = programStyle;
    const QImage right = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                             .pixmap(16, 16)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    const QImage down = style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)
                            .pixmap(16, 16)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(right.size(), QSize(16, 16));
    int opaque = 0;
    for (int y = 0; y < right.height(); ++y) {
        // Counts pixels that are more than half opaque; an empty icon would give 0.
        for (int x = 0; x < right.width(); ++x) opaque += qAlpha(right.pixel(x, y)) > 128;
    }
    EXPECT_GT(opaque, 10);
    // A quarter turn clockwise makes an arrow pointing right point down. Both images were
    // converted to ARGB32, so they compare pixel by pixel.
    EXPECT_EQ(down, right.transformed(QTransform().rotate(90)));
    EXPECT_FALSE(style.standardIcon(QStyle::SP_DialogOkButton).isNull());
}

}  // namespace
