#include "ui/qt/built_in_picture.h"

#include <QFile>
#include <QImageReader>
#include <QRgb>

namespace ui::qt {

namespace {

bool hasTransparentPixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) return true;
        }
    }
    return false;
}

// Done here, line by line, rather than by QImage's converter, which hands a picture this
// large to a pool of threads.
void premultiply(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = qPremultiply(line[x]);
    }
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
        if (hasTransparentPixel(image)) {
            premultiply(image);
            image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        } else {
            // Every alpha byte is already 0xFF, as the opaque format wants it.
            image.reinterpretAsFormat(QImage::Format_RGB32);
        }
    }
    return image;
}

}  // namespace ui::qt
