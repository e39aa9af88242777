#include <QPainter>
#include <QPainterPath>

#include "look.h"
#include "pictures.h"

namespace pictures {

// The example language picture: the code in gold and white on the window's deep blue, made
// to cover the logo corner of the background (201 x 202 at 0, 17).
QImage languagePicture(const QString& code) {
    QImage image = look::newCanvas(201, 202, look::kNight);
    QPainter painter(&image);
    look::prepare(painter);

    QRadialGradient glow(100, 90, 140);
    glow.setColorAt(0, look::kMidBlue);
    glow.setColorAt(1, look::kNight);
    painter.fillRect(image.rect(), glow);

    const QRectF ring(28, 18, 145, 145);
    painter.setPen(QPen(look::goldGradient(ring.top(), ring.bottom()), 7));
    painter.setBrush(look::kDeepBlue);
    painter.drawEllipse(ring);

    painter.setFont(look::boldFont(64));
    painter.setPen(look::kWhite);
    painter.drawText(ring, Qt::AlignCenter, code);

    painter.setFont(look::boldFont(20));
    painter.setPen(look::kGold);
    painter.drawText(QRectF(0, 168, 201, 30), Qt::AlignCenter, QStringLiteral("English"));
    return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace pictures
