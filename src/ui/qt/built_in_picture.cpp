#include "ui/qt/built_in_picture.h"

#include <QFile>
#include <QImageReader>
#include <QRgb>

namespace ui::qt {

namespace {

// Done here in one pass rather than by QImage's converter, which hands a picture this large
// to a pool of threads. Premultiplying leaves an opaque pixel as it is; whether any pixel
// was not opaque decides the format.
bool premultiplyIfTransparent(QImage& image) {
    const int width = image.width();
    const int height = image.height();
    QRgb alphaOfAll = 0xFF000000;  // 0xFF only while every pixel is opaque
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            alphaOfAll &= line[x];
            line[x] = qPremultiply(line[x]);
        }
    }
    return qAlpha(alphaOfAll) != 255;
}

}  // namespace

QImage decodeBuiltInPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image)) return {};
    if (image.format() == QImage::Format_ARGB32) {
        // An opaque picture's alpha bytes are all 0xFF, as the opaque format wants them.
        image.reinterpretAsFormat(premultiplyIfTransparent(image)
                                      ? QImage::Format_ARGB32_Premultiplied
                                      : QImage::Format_RGB32);
    }
    return image;
}

}  // namespace ui::qt
