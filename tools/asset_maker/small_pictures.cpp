/*
 * Paints two small pictures: a globe in a speech bubble and an emblem. Each function makes a
 * canvas, prepares a painter on it and passes that painter to a drawing routine. The bubble is
 * drawn in fixed logical coordinates, so the scale matters only to the canvas.
 */
#include <QPainterPath>
#include <QRadialGradient>

#include "logo.h"
#include "look.h"
#include "pictures.h"

namespace pictures {
namespace {

// A globe in a speech bubble: languages without naming any one of them.
void paintBubbleGlobe(QPainter& painter) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2.5, 2.5, 52, 48), 12, 12);
    QPainterPath tail;
    tail.moveTo(12, 44);
    tail.lineTo(9, 62);
    tail.lineTo(28, 46);
    tail.closeSubpath();
    // Uniting the shapes gives one outline; the tail starts at y 44, inside the bubble that ends
    // at 50.5, so the frame draws no line across the joint.
    bubble = bubble.united(tail);

    QLinearGradient fill(0, 2, 0, 62);
    fill.setColorAt(0.0, look::kBrightBlue);
    fill.setColorAt(1.0, look::kDeepBlue);
    painter.setBrush(fill);
    QPen frame(QBrush(look::goldGradient(2, 62)), 2.5);
    frame.setJoinStyle(Qt::RoundJoin);
    painter.setPen(frame);
    painter.drawPath(bubble);

    const QPointF c(28.5, 26.5);
    const qreal r = 16;
    QRadialGradient sea(c - QPointF(5, 6), r * 1.4);
    sea.setColorAt(0.0, look::rgb(0x5B8CF0));
    sea.setColorAt(1.0, look::kMidBlue);
    painter.setBrush(sea);
    painter.setPen(QPen(look::kWhite, 1.8));
    painter.drawEllipse(c, r, r);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look::kWhite, 1.3));
    painter.drawEllipse(c, r * 0.45, r);
    painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    for (qreal dy : {-0.55, 0.55}) {
        // Half the chord at this height, so the line ends on the rim: for 0.55 it is 16 * 0.835,
        // about 13.4.
        const qreal half = r * std::sqrt(1 - dy * dy);
        painter.drawLine(QPointF(c.x() - half, c.y() + dy * r),
                         QPointF(c.x() + half, c.y() + dy * r));
    }
    // Drawn last to cover the ends of the grid lines; the brush is still empty, so the globe stays
    // visible.
    painter.setPen(QPen(look::kGold, 1.6));
    painter.drawEllipse(c, r, r);
}

}  // namespace

QImage languageLogo(qreal scale) {
    QImage image = look::newCanvas(57, 65, Qt::transparent, scale);
    QPainter painter(&image);
    look::prepare(painter);
    paintBubbleGlobe(painter);
    return image;
}

QImage icon() {
    QImage image = look::newCanvas(64, 64);
    QPainter painter(&image);
    look::prepare(painter);
    logo::paintEmblem(painter, QPointF(32, 32), 31);
    return image;
}

}  // namespace pictures
