/*
 * Paints the joker corner in window coordinates: the badges, the panel behind them, the mark for a
 * used joker and the audience picture. Badges, symbols and used marks all take their place from
 * the same three rectangles, so a mark lands exactly on its badge; a caller with a smaller canvas
 * has to translate the painter first. Each symbol goes on top of the disc from paintBadge. The
 * public functions restore the painter's state, while most helpers leave their pen, brush or font
 * behind.
 */
#include "jokers.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <QtMath>
#include <cmath>
#include <utility>

#include "look.h"

namespace jokers {
namespace {

// Each badge fits inside its red used mark; the third also inside the audience picture.
const QRectF kFiftyBadge(641.5, 444.5, 46, 33);
// Half of the 2-unit rim lies outside the rectangle, so the badge covers x 692.5 to 741.5, within
// kPhoneUsedPlace (691 to 747).
const QRectF kPhoneBadge(693.5, 444.5, 47, 33);
const QRectF kThirdBadge(746.5, 444.5, 46, 33);

// The gradient's centre sits 30% of the height above the middle, so the disc looks lit from above.
// Pen and brush stay set afterwards, so a caller must choose its own before drawing a symbol.
void paintBadge(QPainter& painter, const QRectF& r) {
    QRadialGradient fill(r.center() - QPointF(0, r.height() * 0.3), r.width() * 0.7);
    fill.setColorAt(0.0, look::kBrightBlue);
    fill.setColorAt(1.0, look::kDeepBlue);
    painter.setBrush(fill);
    painter.setPen(QPen(QBrush(look::goldGradient(r.top(), r.bottom())), 2.0));
    painter.drawEllipse(r);
}

void paintFifty(QPainter& painter) {
    paintBadge(painter, kFiftyBadge);
    painter.setPen(look::kWhite);
    painter.setFont(look::boldFont(13));
    painter.drawText(kFiftyBadge, Qt::AlignCenter, QStringLiteral("50:50"));
}

void paintPhone(QPainter& painter) {
    paintBadge(painter, kPhoneBadge);
    painter.save();
    // From here to the restore, coordinates are offsets from a point one unit below the badge's
    // centre.
    painter.translate(kPhoneBadge.center() + QPointF(0, 1));
    painter.setBrush(look::kWhite);
    painter.setPen(Qt::NoPen);

    // Handset resting on the cradle.
    painter.setPen(QPen(look::kWhite, 4.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Starts at 20 degrees and spans 140, ending at 160: symmetrical about the top, with both ends
    // running into the ear pieces drawn next.
    painter.drawArc(QRectF(-11, -10, 22, 12), 16 * 20, 16 * 140);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::kWhite);
    painter.drawRoundedRect(QRectF(-14, -7, 8, 5), 2, 2);
    painter.drawRoundedRect(QRectF(6, -7, 8, 5), 2, 2);

    // Body with a gold dial.
    QPainterPath body;
    body.moveTo(-8, -1);
    body.lineTo(8, -1);
    body.lineTo(12, 10);
    body.lineTo(-12, 10);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setBrush(look::kGold);
    painter.drawEllipse(QPointF(0, 4.8), 3.6, 3.6);
    painter.setBrush(look::kDeepBlue);
    painter.drawEllipse(QPointF(0, 4.8), 1.3, 1.3);
    painter.restore();
}

// A question mark inside a turning arrow: this question goes, another one comes.
void paintNextQuestion(QPainter& painter) {
    paintBadge(painter, kThirdBadge);
    const QPointF c = kThirdBadge.center();
    painter.setPen(look::kWhite);
    painter.setFont(look::boldFont(19));
    painter.drawText(kThirdBadge.translated(0, 1), Qt::AlignCenter, QStringLiteral("?"));
    painter.save();
    painter.setPen(QPen(look::kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(c.x() - 11, c.y() - 11, 22, 22);
    // Qt's angles run counter-clockwise from three o'clock, in sixteenths of a degree.
    painter.drawArc(ring, 16 * 110, 16 * 290);
    // The head at the arc's clockwise end (about half past twelve), pointing on clockwise.
    const qreal end = qDegreesToRadians(110.0);
    // The sine is subtracted because y grows downwards. At 110 degrees this gives a point about
    // 3.8 left of and 10.3 above the centre, where the arc starts; the head is built around it.
    const QPointF tip(c.x() + 11 * std::cos(end), c.y() - 11 * std::sin(end));
    QPainterPath head;
    head.moveTo(tip + QPointF(4.5, 0));
    head.lineTo(tip + QPointF(-1.5, -3.8));
    head.lineTo(tip + QPointF(-1.5, 3.8));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::kGold);
    painter.drawPath(head);
    painter.restore();
}

// The outline comes from whatever pen the caller has set. The shoulder curve only bends towards
// its control points at top: its highest point is 2.25 * scale below them, which leaves a neck gap
// under the head.
void paintPerson(QPainter& painter, QPointF head, qreal scale, const QColor& colour) {
    painter.setBrush(colour);
    painter.drawEllipse(head, 3.6 * scale, 3.6 * scale);
    QPainterPath shoulders;
    const qreal top = head.y() + 4.6 * scale;
    shoulders.moveTo(head.x() - 7.5 * scale, top + 9 * scale);
    shoulders.cubicTo(head.x() - 7.5 * scale, top, head.x() + 7.5 * scale, top,
                      head.x() + 7.5 * scale, top + 9 * scale);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
}

}  // namespace

void paintPanel(QPainter& painter) {
    painter.save();
    const QRectF panel(624, 433, 176, 47);
    QLinearGradient fill(0, panel.top(), 0, panel.bottom());
    fill.setColorAt(0.0, look::kMidBlue);
    fill.setColorAt(1.0, look::kDeepBlue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(panel);
    painter.setBrush(look::goldGradient(433, 435));
    painter.drawRect(QRectF(624, 433, 176, 2));
    painter.restore();
}

void paintJokers(QPainter& painter) {
    painter.save();
    paintFifty(painter);
    paintPhone(painter);
    paintNextQuestion(painter);
    painter.restore();
}

void paintUsedMark(QPainter& painter, Badge badge) {
    // Any value other than Fifty or Phone falls through to the third badge.
    const QRectF r = badge == Badge::Fifty   ? kFiftyBadge
                     : badge == Badge::Phone ? kPhoneBadge
                                             : kThirdBadge;
    painter.save();
    // The symbol stays readable under a veil, so the class sees which joker is gone.
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::rgb(0x000000, 110));
    painter.drawEllipse(r);
    const QColor red = look::rgb(0xE32626);
    const QColor rim = look::rgb(0x4A0000, 200);
    const QRectF x = r.adjusted(7, 5, -7, -5);
    // The wide dark stroke must come first: the red one over it leaves 1.2 units of rim on each
    // side.
    for (const auto& [colour, width] : {std::pair{rim, 6.0}, std::pair{red, 3.6}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(x.topLeft(), x.bottomRight());
        painter.drawLine(x.topRight(), x.bottomLeft());
    }
    painter.setPen(QPen(red, 2.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void paintAudience(QPainter& painter) {
    painter.save();
    // paintPanel fills the whole corner; the clip keeps only the part behind this picture.
    painter.setClipRect(kAudiencePlace);
    paintPanel(painter);
    paintBadge(painter, kThirdBadge);
    // This replaces the rectangular clip. The ellipse cuts the shoulders off inside the disc, so
    // they don't run over the gold rim.
    painter.setClipRegion(QRegion(kThirdBadge.adjusted(1, 1, -1, -1).toRect(), QRegion::Ellipse));
    painter.setPen(Qt::NoPen);
    const QPointF c = kThirdBadge.center();
    paintPerson(painter, c + QPointF(-11, -2), 0.85, look::kGold);
    paintPerson(painter, c + QPointF(11, -2), 0.85, look::kGold);
    // A rim in the badge blue keeps the front figure apart from the two behind.
    painter.setPen(QPen(look::kDeepBlue, 1.2));
    paintPerson(painter, c + QPointF(0, -6), 1.05, look::kWhite);
    painter.restore();
}

}  // namespace jokers
