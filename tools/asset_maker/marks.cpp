// The marks that need no colour: each reads by its shape alone, white on a dark badge with a
// white rim, so it stands out on the plain, the yellow and the green box alike.
#include <QPainterPath>

#include "boxes.h"
#include "look.h"
#include "pictures.h"

namespace pictures {

namespace {

constexpr qreal kSymbolSize = 26;

QColor badgeColor(MarkSymbol symbol) {
    switch (symbol) {
        case MarkSymbol::Right:
            return look::rgb(0x17692A);
        case MarkSymbol::Wrong:
            return look::rgb(0xA3161A);
        case MarkSymbol::Chosen:
            break;
    }
    return look::kDeepBlue;
}

QPen symbolPen(qreal width) {
    QPen pen(look::kWhite, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void paintSign(QPainter& painter, MarkSymbol symbol) {
    switch (symbol) {
        case MarkSymbol::Chosen: {
            // An arrow pointing at the answer text.
            QPainterPath arrow;
            arrow.moveTo(6.5, 13);
            arrow.lineTo(13.5, 7);
            arrow.lineTo(13.5, 10.5);
            arrow.lineTo(19.5, 10.5);
            arrow.lineTo(19.5, 15.5);
            arrow.lineTo(13.5, 15.5);
            arrow.lineTo(13.5, 19);
            arrow.closeSubpath();
            painter.setPen(symbolPen(1.2));
            painter.setBrush(look::kWhite);
            painter.drawPath(arrow);
            return;
        }
        case MarkSymbol::Right:
            painter.setPen(symbolPen(3.4));
            painter.drawPolyline(
                QPolygonF({QPointF(7.5, 13.5), QPointF(11.5, 17.5), QPointF(18.5, 8.5)}));
            return;
        case MarkSymbol::Wrong:
            painter.setPen(symbolPen(3.4));
            painter.drawLine(QPointF(8.5, 8.5), QPointF(17.5, 17.5));
            painter.drawLine(QPointF(17.5, 8.5), QPointF(8.5, 17.5));
            return;
    }
}

}  // namespace

QImage markFrame(qreal scale) {
    QImage image =
        look::newCanvas(boxes::kAnswerWidth, boxes::kAnswerHeight, Qt::transparent, scale);
    QPainter painter(&image);
    look::prepare(painter);
    const QPainterPath outline = boxes::answerOutline();
    painter.setBrush(Qt::NoBrush);
    // A dark edge under the white ring keeps it visible on light boxes as well.
    QPen edge(look::kNight, 6.5);
    edge.setJoinStyle(Qt::RoundJoin);
    painter.setPen(edge);
    painter.drawPath(outline);
    QPen ring(look::kWhite, 3.5);
    ring.setJoinStyle(Qt::RoundJoin);
    painter.setPen(ring);
    painter.drawPath(outline);
    return image;
}

QImage markSymbol(MarkSymbol symbol, qreal scale) {
    QImage image = look::newCanvas(kSymbolSize, kSymbolSize, Qt::transparent, scale);
    QPainter painter(&image);
    look::prepare(painter);
    painter.setPen(QPen(look::kWhite, 2));
    painter.setBrush(badgeColor(symbol));
    painter.drawEllipse(QRectF(1, 1, kSymbolSize - 2, kSymbolSize - 2));
    paintSign(painter, symbol);
    return image;
}

}  // namespace pictures
