#include "ui/qt/scaled_picture.h"

#include <QHash>
#include <QPainter>

#include "ui/qt/built_in_picture.h"
#include "ui/qt/picture_variants.h"

namespace ui::qt {

namespace {

QPixmap decodedPixmap(const QString& path) {
    if (!isBuiltInPicture(path)) return QPixmap(path);
    return QPixmap::fromImage(decodeBuiltInPicture(path), Qt::NoOpaqueDetection);
}

// Pictures are decoded once per file, when first needed: the same few are shown and hidden
// all game long. The cached pixmap carries its variant's scale, so handing it out copies
// nothing.
QPixmap loadedPixmap(const QString& path, int scale) {
    // Keyed by the variant's path, so each scale has its own entry. A picture that failed to load
    // is kept as a null pixmap and not tried again.
    static QHash<QString, QPixmap> cache;
    auto found = cache.constFind(path);
    if (found != cache.constEnd()) return *found;
    QPixmap pixmap = decodedPixmap(path);
    pixmap.setDevicePixelRatio(scale);
    cache.insert(path, pixmap);
    return pixmap;
}

}  // namespace

void ScaledPicture::setSource(const QString& path) {
    // Setting the same path again keeps the decoded and fitted pixmaps, so callers may repeat it
    // freely.
    if (path == path_) return;
    path_ = path;
    variantScale_ = 0;
    variant_ = QPixmap();
    fitted_ = QPixmap();
}

const QPixmap& ScaledPicture::variantFor(qreal scale) {
    const int wanted = variantScaleFor(path_, scale);
    if (wanted != variantScale_) {
        variantScale_ = wanted;
        variant_ = loadedPixmap(variantPath(path_, wanted), wanted);
        fitted_ = QPixmap();
    }
    return variant_;
}

void ScaledPicture::paint(QPainter& painter, const QRect& rect, bool stretch) {
    if (path_.isEmpty()) return;
    const QTransform device = painter.deviceTransform();
    // The larger axis decides, so that the variant is not too coarse in either direction.
    const qreal scale = std::max(device.m11(), device.m22());
    const QPixmap& source = variantFor(scale);
    if (source.isNull()) return;
    // The size is in logical units: a 200 by 100 pixel variant of scale 2 counts as 100 by 50.
    const QSizeF logical = stretch ? QSizeF(rect.size()) : source.deviceIndependentSize();
    const QRectF logicalTarget(rect.topLeft(), logical);
    // Under rotation or shear the target is no upright pixel rectangle, so the painter transforms
    // the picture itself and fitted_ is not used.
    if (device.type() > QTransform::TxScale) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(logicalTarget, source, QRectF(source.rect()));
        return;
    }
    const QRect pixels = device.mapRect(logicalTarget).toRect();
    if (pixels.isEmpty()) return;
    // A 100 by 50 target at a device scale of 1.5 covers 150 by 75 pixels. Moving the picture
    // keeps that size and reuses fitted_.
    if (fitted_.size() != pixels.size()) {
        fitted_ =
            source.size() == pixels.size()
                ? source
                : source.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A pixmap taken over from the variant still carries its scale and would be drawn smaller
        // than its pixels.
        fitted_.setDevicePixelRatio(1);
    }
    // Drawn in the device's own pixels: a plain copy, neither scaled nor blurred again.
    painter.save();
    // Putting the inverse in front cancels the whole device transform, so one painter unit is one
    // device pixel.
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.drawPixmap(pixels.topLeft(), fitted_);
    painter.restore();
}

}  // namespace ui::qt
