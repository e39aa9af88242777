#include "ui/qt/scaled_picture.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <cmath>

namespace ui::qt {

namespace {

constexpr int kLargestVariant = 3;

QString variantPath(const QString& path, int scale) {
    if (scale == 1) return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// Pictures are decoded once per file, when first needed: the same few are shown and hidden
// all game long.
QPixmap loadedPixmap(const QString& path) {
    static QHash<QString, QPixmap> cache;
    auto found = cache.constFind(path);
    if (found != cache.constEnd()) return *found;
    QPixmap pixmap(path);
    cache.insert(path, pixmap);
    return pixmap;
}

}  // namespace

void ScaledPicture::setSource(const QString& path) {
    if (path == path_) return;
    path_ = path;
    variantScale_ = 0;
    variant_ = QPixmap();
    fitted_ = QPixmap();
}

const QPixmap& ScaledPicture::variantFor(qreal scale) {
    // Only the built-in pictures come in variants; a user's file is what it is.
    const bool builtIn = path_.startsWith(QLatin1String(":/"));
    int wanted =
        builtIn ? std::clamp(static_cast<int>(std::ceil(scale - 0.01)), 1, kLargestVariant) : 1;
    while (wanted > 1 && !QFile::exists(variantPath(path_, wanted))) --wanted;
    if (wanted != variantScale_) {
        variantScale_ = wanted;
        variant_ = loadedPixmap(variantPath(path_, wanted));
        variant_.setDevicePixelRatio(wanted);
        fitted_ = QPixmap();
    }
    return variant_;
}

void ScaledPicture::paint(QPainter& painter, const QRect& rect, bool stretch) {
    if (path_.isEmpty()) return;
    const QTransform device = painter.deviceTransform();
    const qreal scale = std::max(device.m11(), device.m22());
    const QPixmap& source = variantFor(scale);
    if (source.isNull()) return;
    const QSizeF logical = stretch ? QSizeF(rect.size()) : source.deviceIndependentSize();
    const QRectF logicalTarget(rect.topLeft(), logical);
    if (device.type() > QTransform::TxScale) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(logicalTarget, source, QRectF(source.rect()));
        return;
    }
    const QRect pixels = device.mapRect(logicalTarget).toRect();
    if (pixels.isEmpty()) return;
    if (fitted_.size() != pixels.size()) {
        fitted_ =
            source.size() == pixels.size()
                ? source
                : source.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fitted_.setDevicePixelRatio(1);
    }
    // Drawn in the device's own pixels: a plain copy, neither scaled nor blurred again.
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.drawPixmap(pixels.topLeft(), fitted_);
    painter.restore();
}

}  // namespace ui::qt
