/*
 * Checks that built-in pictures look the same whether they are decoded on demand or ahead of their
 * first paint, and which pictures of a form are shown at start. PicturesDecodedAhead gets its
 * paths on construction, and the paint of a ScaledPicture takes the decoded picture from it. Tests
 * paint first and then call take themselves, where an empty result proves that the picture was
 * used or given up. Painted images are compared pixel by pixel with a canvas prepared in the same
 * way.
 */
#include "ui/qt/built_in_picture.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QPainter>
#include <QPixmap>

#include "platform/form.h"
#include "ui/qt/pictures_decoded_ahead.h"
#include "ui/qt/pictures_shown_at_start.h"
#include "ui/qt/scaled_picture.h"
#include "ui/qt/sharper_pictures.h"

using ui::qt::decodeBuiltInPicture;
using ui::qt::PicturesDecodedAhead;
using namespace Qt::StringLiterals;

namespace {

QStringList allBuiltInPictures() {
    ui::qt::useSharperPictures();
    QStringList paths;
    // Without a flag for subfolders the iterator lists only the pictures directly in this folder.
    QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.png")});
    while (it.hasNext()) paths << it.next();
    return paths;
}

// Something under the picture, so that both a wrongly blended and a missing picture show.
QImage canvas(int scale) {
    // Scale 2 makes 240 by 180 pixels, and the pixel ratio lets a painter still see 120 by 90, so
    // the same coordinates serve at every scale.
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

TEST(PicturesDecodedAhead, PaintTakesTheDecodedPictureOnceAndPaintsWhatOnDemandPaints) {
    // Drawn at three times its size, a variant no other paint here asks for, so the
    // picture is not yet among the decoded ones.
    const QString path = QStringLiteral(":/assets/mark_wrong.png");
    const QString variant = QStringLiteral(":/assets/mark_wrong@3x.png");
    ui::qt::useSharperPictures();
    QImage expected = canvas(3);
    {
        // The expected image is drawn from the variant file directly, without the code under test.
        // The ratio of 3 makes three of its pixels span one unit, so it covers the same area as
        // the plain picture.
        QPixmap onDemand(variant);
        onDemand.setDevicePixelRatio(3);
        QPainter painter(&expected);
        painter.drawPixmap(QPoint(5, 7), onDemand);
    }
    QImage painted;
    {
        // The block limits the object's life, so the last check of the test runs after it has
        // ended. The second path has no file, and asking for it must not disturb the first.
        PicturesDecodedAhead ahead({variant, QStringLiteral(":/assets/none.png")});
        painted = paintedAtOwnSize(path, 3);
        EXPECT_FALSE(PicturesDecodedAhead::take(variant)) << "the paint did not take it";
        // A picture asked for ahead that does not exist paints nothing.
        EXPECT_EQ(paintedAtOwnSize(QStringLiteral(":/assets/none.png"), 1), canvas(1));
    }
    EXPECT_EQ(painted, expected);
    EXPECT_FALSE(PicturesDecodedAhead::take(variant)) << "nothing is left once it has ended";
}

TEST(PicturesDecodedAhead, VariantForAnotherScaleIsGivenUpOnceThePictureIsShown) {
    const QString variant = QStringLiteral(":/assets/mark_right@3x.png");
    PicturesDecodedAhead ahead({variant});
    // A paint at scale 1 has no use for the @3x variant but shows the picture, which is what makes
    // the decoded variant go. The returned image does not matter here.
    paintedAtOwnSize(QStringLiteral(":/assets/mark_right.png"), 1);
    EXPECT_FALSE(PicturesDecodedAhead::take(variant));
}

TEST(PicturesDecodedAhead, UnknownBuiltInPicturePaintsNothing) {
    for (const int scale : {1, 2}) {
        EXPECT_EQ(paintedAtOwnSize(QStringLiteral(":/assets/unknown.png"), scale), canvas(scale));
    }
}

TEST(PicturesShownAtStart, VisibleBuiltInPicturesInTheVariantOfTheScreenOnce) {
    platform::Form form(QStringLiteral("Form1"));
    auto addImage = [&form](const char* name, const char* picture, bool visible) {
        platform::Control image;
        image.kind = platform::ControlKind::Image;
        image.name = QString::fromLatin1(name);
        image.picture = QString::fromLatin1(picture);
        image.visible = visible;
        form.add(image);
    };
    addImage("Hintergrund", ":/assets/background.png", true);
    addImage("Versteckt", ":/assets/audience.png", false);
    addImage("Datei", "/home/lehrer/logo.png", true);
    addImage("Zweimal", ":/assets/background.png", true);
    addImage("OhneVarianten", ":/assets/icon.png", true);

    EXPECT_EQ(ui::qt::builtInPicturesShownAtStart(form, 1.0),
              QStringList({u":/assets/background.png"_s, u":/assets/icon.png"_s}));
    EXPECT_EQ(ui::qt::builtInPicturesShownAtStart(form, 2.0),
              QStringList({u":/assets/background@2x.png"_s, u":/assets/icon.png"_s}));
}
