/*
 * Compares built-in pictures, decoded directly or painted through ScaledPicture, with what Qt's
 * own QPixmap makes of the same resource files. The decoding tests go through the PNG files found
 * under ":/assets". The painting tests draw on a coloured canvas at several device pixel ratios
 * and compare whole images, so a wrong variant, place or blending shows up as a difference.
 */
#include "ui/qt/built_in_picture.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QPainter>
#include <QPixmap>

#include "ui/qt/scaled_picture.h"

using ui::qt::decodeBuiltInPicture;

namespace {

QStringList allBuiltInPictures() {
    QStringList paths;
    QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.png")});
    while (it.hasNext()) paths << it.next();
    return paths;
}

// Something under the picture, so that both a wrongly blended and a missing picture show.
QImage canvas(int scale) {
    // The size in pixels grows with the scale while the painter's coordinates stay the same: at
    // scale 2 the image has 240 x 180 pixels, but painting still happens on an area of 120 x 90.
    QImage image(QSize(120, 90) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(30, 90, 160));
    return image;
}

QImage paintedAtOwnSize(const QString& path, int scale) {
    QImage image = canvas(scale);
    ui::qt::ScaledPicture picture;
    picture.setSource(path);
    QPainter painter(&image);
    picture.paint(painter, QRect(5, 7, 100, 70), false);
    return image;
}

}  // namespace

TEST(BuiltInPicture, DecodesToThePixelsAndFormatOfAPixmapLoadedFromTheFile) {
    const QStringList paths = allBuiltInPictures();
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QImage decoded = decodeBuiltInPicture(path);
        const QImage loaded = QPixmap(path).toImage();
        // Two null images compare equal, so this has to be ruled out before the comparison with
        // the loaded picture.
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.format(), loaded.format());
        EXPECT_EQ(decoded, loaded);
        // A pixmap made from it shares its pixels instead of converting a copy.
        EXPECT_EQ(QPixmap::fromImage(decoded, Qt::NoOpaqueDetection).toImage().constBits(),
                  decoded.constBits());
    }
}

TEST(BuiltInPicture, MissingOrUnreadablePictureDecodesToNothing) {
    EXPECT_TRUE(decodeBuiltInPicture(QStringLiteral(":/assets/none.png")).isNull());
    EXPECT_TRUE(decodeBuiltInPicture(QStringLiteral(":/assets/README.md")).isNull());
}

TEST(ScaledPicture, PaintsTheVariantDrawnForTheScaleOnScreen) {
    const QString path = QStringLiteral(":/assets/mark_wrong.png");
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        const QImage painted = paintedAtOwnSize(path, scale);
        const QString variant =
            scale == 1 ? path : QStringLiteral(":/assets/mark_wrong@%1x.png").arg(scale);
        QImage expected = canvas(scale);
        {
            QPixmap onDemand(variant);
            ASSERT_FALSE(onDemand.isNull());
            // With the ratio set to the canvas's own, one pixel of the variant covers one pixel of
            // the canvas and nothing is resampled. The enclosing block ends the painter before the
            // images are compared.
            onDemand.setDevicePixelRatio(scale);
            QPainter painter(&expected);
            painter.drawPixmap(QPoint(5, 7), onDemand);
        }
        EXPECT_EQ(painted, expected);
    }
}

TEST(ScaledPicture, UnknownBuiltInPicturePaintsNothing) {
    for (const int scale : {1, 2}) {
        EXPECT_EQ(paintedAtOwnSize(QStringLiteral(":/assets/unknown.png"), scale), canvas(scale));
    }
}
