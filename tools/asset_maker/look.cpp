/*
 * Builds the font, gold gradient, canvas and painter settings that give the pictures a common
 * look.
 */
#include "look.h"

namespace look {

QFont boldFont(qreal pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    // QFont takes whole pixels, so 10.125 becomes 10.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QLinearGradient goldGradient(qreal y0, qreal y1) {
    QLinearGradient gold(0, y0, 0, y1);
    gold.setColorAt(0.0, kLightGold);
    gold.setColorAt(0.45, kGold);
    gold.setColorAt(1.0, kDarkGold);
    return gold;
}

QImage newCanvas(int width, int height, const QColor& fill, qreal scale) {
    QImage image(qRound(width * scale), qRound(height * scale),
                 QImage::Format_ARGB32_Premultiplied);
    // Lets painters keep using logical units: 201 x 202 at scale 3 has 603 x 606 pixels.
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

}  // namespace look
