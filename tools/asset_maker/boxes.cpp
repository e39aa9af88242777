#include "boxes.h"

#include "look.h"

namespace boxes {
namespace {

// Tips deep enough to read as a hexagon, shallow enough that the letter keeps
// clear of the slanted edges within the first 26 pixels.
constexpr qreal kAnswerTip = 12.0;
// Where the letter tab ends and the field of the answer text (from x 28) begins.
constexpr qreal kTabEnd = 27.5;

QPainterPath hexagon(const QRectF& r, qreal tip) {
    const qreal mid = r.center().y();
    QPainterPath path;
    path.moveTo(r.left(), mid);
    path.lineTo(r.left() + tip, r.top());
    path.lineTo(r.right() - tip, r.top());
    path.lineTo(r.right(), mid);
    path.lineTo(r.right() - tip, r.bottom());
    path.lineTo(r.left() + tip, r.bottom());
    path.closeSubpath();
    return path;
}

struct Tones {
    QColor fieldTop, fieldBottom, tabTop, tabBottom, letter, frameTop, frameBottom;
};

Tones tonesOf(Fill fill) {
    using look::rgb;
    switch (fill) {
        case Fill::Yellow:
            // Gold on yellow would vanish, so the yellow box gets an amber frame.
            return {rgb(0xFFF3A6), rgb(0xF5C518), rgb(0xD98E04), rgb(0xA86400),
                    look::kWhite,  rgb(0xD99A10), rgb(0x8A5A00)};
        case Fill::Green:
            return {rgb(0xB8F5B0), rgb(0x3DBE4A),    rgb(0x1E8A2C),  rgb(0x0E5A1A),
                    look::kWhite,  look::kLightGold, look::kDarkGold};
        case Fill::Plain:
            break;
    }
    return {rgb(0xFFFFFF), rgb(0xDCE4F4),    look::kMidBlue, look::kDeepBlue,
            look::kGold,   look::kLightGold, look::kDarkGold};
}

void paintFramed(QPainter& painter, const QPainterPath& shape, const Tones& tones, qreal tabEnd) {
    const QRectF r = shape.boundingRect();
    QLinearGradient frameTone(0, r.top(), 0, r.bottom());
    frameTone.setColorAt(0.0, tones.frameTop);
    frameTone.setColorAt(1.0, tones.frameBottom);

    QLinearGradient field(0, r.top(), 0, r.bottom());
    field.setColorAt(0.0, tones.fieldTop);
    field.setColorAt(1.0, tones.fieldBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(field);
    painter.drawPath(shape);

    // A soft sheen over the upper half keeps the field from looking flat.
    QPainterPath upper;
    upper.addRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.45));
    QLinearGradient sheen(0, r.top(), 0, r.top() + r.height() * 0.45);
    sheen.setColorAt(0.0, look::rgb(0xFFFFFF, 150));
    sheen.setColorAt(1.0, look::rgb(0xFFFFFF, 0));
    painter.setBrush(sheen);
    painter.drawPath(shape.intersected(upper));

    if (tabEnd > 0) {
        QPainterPath tabArea;
        tabArea.addRect(QRectF(r.left(), r.top(), tabEnd - r.left(), r.height()));
        QLinearGradient tab(0, r.top(), 0, r.bottom());
        tab.setColorAt(0.0, tones.tabTop);
        tab.setColorAt(1.0, tones.tabBottom);
        painter.setBrush(tab);
        painter.drawPath(shape.intersected(tabArea));
        painter.setPen(QPen(QBrush(frameTone), 1.5));
        painter.drawLine(QPointF(tabEnd, r.top() + 1), QPointF(tabEnd, r.bottom() - 1));
    }

    QPen frame(QBrush(frameTone), 2.5);
    frame.setJoinStyle(Qt::RoundJoin);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

}  // namespace

QPainterPath answerOutline() {
    return hexagon(QRectF(1.5, 2.0, kAnswerWidth - 3.0, 61.0), kAnswerTip);
}

void paintAnswerBox(QPainter& painter, QPointF origin, QChar letter, Fill fill) {
    painter.save();
    painter.translate(origin);
    const Tones tones = tonesOf(fill);
    const QPainterPath shape = answerOutline();
    paintFramed(painter, shape, tones, kTabEnd);

    painter.setFont(look::boldFont(21));
    painter.setPen(tones.letter);
    painter.drawText(QRectF(4.0, 2.0, kTabEnd - 4.5, 61.0), Qt::AlignCenter, QString(letter));
    painter.restore();
}

void paintQuestionBox(QPainter& painter) {
    painter.save();
    // Thin gold rails lead from the window edges into the tips of the box.
    painter.setPen(QPen(QBrush(look::goldGradient(274, 277)), 2.0));
    painter.drawLine(QPointF(0, 275.5), QPointF(20, 275.5));
    painter.drawLine(QPointF(605, 275.5), QPointF(624, 275.5));
    const QPainterPath shape = hexagon(QRectF(19.5, 240.5, 586.0, 70.0), 18.0);
    paintFramed(painter, shape, tonesOf(Fill::Plain), 0.0);
    painter.restore();
}

}  // namespace boxes
