/*
 * Paints the illustration in window coordinates, layer over layer: glow and arcs, rays, bulb,
 * book, mortarboard and finally the sparkles. Stage, rays and bulb take their place from kBulb,
 * while the other pieces are handed a point to draw around. Helpers that move or scale the painter
 * restore it, so the next one starts in window coordinates again. Pen and brush may be left
 * changed, so a helper has to set its own before it draws.
 */
#include "illustration.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "look.h"

namespace illustration {
namespace {

// The author line lies over y 46..64, so the drawing starts below it.
constexpr QPointF kBulb(412.5, 116.0);
// Radius of the round part of the glass. The rays start 8 outside it, but the neck and the screw
// base use fixed offsets and don't follow a change here.
constexpr qreal kGlass = 38.0;

void paintStage(QPainter& painter) {
    // An oval glow, squeezed so it fades out before the author line above.
    painter.save();
    // Moving before scaling keeps the bulb's centre in place; the circle of radius 200 becomes an
    // oval 200 wide and 84 high to either side of it.
    painter.translate(kBulb);
    painter.scale(1.0, 0.42);
    QRadialGradient glow(QPointF(0, 0), 200);
    glow.setColorAt(0.0, look::rgb(0x5A88F0, 170));
    glow.setColorAt(0.45, look::rgb(0x2A56C6, 60));
    glow.setColorAt(1.0, look::rgb(0x2A56C6, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), 200, 200);
    painter.restore();

    // Concentric arcs like the rows of a lecture hall.
    for (int i = 0; i < 3; ++i) {
        // The radii grow from 120 x 36 to 204 x 60 around y 176, while alpha falls from 100 to 50.
        // drawArc counts in sixteenths of a degree, counter-clockwise from the right, so the arcs
        // run from 8 to 172 degrees over the top.
        const qreal rx = 120 + 42 * i;
        const qreal ry = 36 + 12 * i;
        painter.setPen(QPen(look::rgb(0xE1BC3E, 100 - 25 * i), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(kBulb.x() - rx, 176 - ry, 2 * rx, 2 * ry), 16 * 8, 16 * 164);
    }
}

void paintRays(QPainter& painter) {
    painter.save();
    painter.translate(kBulb);
    for (int i = 0; i < 11; ++i) {
        // Positive angles turn clockwise on screen, so these point upwards: from -170 in steps of
        // 16 to -10, with the sixth ray at -90, straight up.
        const qreal angle = -170.0 + 16.0 * i;  // a fan over the upper half only
        // Without this inner save the rotations would add up from ray to ray.
        painter.save();
        painter.rotate(angle);
        // The gradient lies in the rotated system, so it fades outwards along the ray whatever its
        // angle.
        QLinearGradient ray(kGlass + 8, 0, kGlass + 30, 0);
        ray.setColorAt(0.0, look::rgb(0xF8E7A0, 220));
        ray.setColorAt(1.0, look::rgb(0xE1BC3E, 0));
        QPainterPath wedge;
        wedge.moveTo(kGlass + 8, -2.2);
        wedge.lineTo(kGlass + 30, -0.6);
        wedge.lineTo(kGlass + 30, 0.6);
        wedge.lineTo(kGlass + 8, 2.2);
        wedge.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ray);
        painter.drawPath(wedge);
        painter.restore();
    }
    painter.restore();
}

void paintBulb(QPainter& painter) {
    const qreal x = kBulb.x();
    const qreal y = kBulb.y();

    // Glass: a circle running into a narrowing neck.
    QPainterPath glass;
    // The outline climbs from the left of the neck, goes round the top and comes down the right.
    // The right curve uses the left one's control points mirrored and in reverse order, so the two
    // have to be changed together.
    glass.moveTo(x - 15, y + 46);
    glass.cubicTo(x - 17, y + 36, x - kGlass - 2, y + 22, x - kGlass, y - 2);
    // The negative sweep runs clockwise on screen, from 183 degrees over the top to -3, so both
    // ends lie about 2 below the centre (38 times the sine of 3 degrees).
    glass.arcTo(QRectF(x - kGlass, y - kGlass, 2 * kGlass, 2 * kGlass), 183, -186);
    glass.cubicTo(x + kGlass + 2, y + 22, x + 17, y + 36, x + 15, y + 46);
    glass.closeSubpath();

    QRadialGradient lit(QPointF(x - 10, y - 14), 60);
    lit.setColorAt(0.0, look::kWhite);
    lit.setColorAt(0.55, look::rgb(0xFFF6D0));
    lit.setColorAt(1.0, look::rgb(0xF2D77A));
    painter.setBrush(lit);
    painter.setPen(QPen(look::kWhite, 2.0));
    painter.drawPath(glass);

    // Screw base in gold bands.
    for (int band = 0; band < 3; ++band) {
        // Bands start at y + 47, 53 and 59 and are 5 high, which leaves gaps of 1. They narrow
        // from 30 to 26, and a gradient per band makes them look separately rounded.
        const qreal top = y + 47 + 6 * band;
        const QRectF r(x - 15 + band, top, 30 - 2 * band, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look::goldGradient(top, top + 5));
        painter.drawRoundedRect(r, 2.5, 2.5);
    }
    // No pen is set since the bands, and that still holds for this contact and for the question
    // mark.
    painter.setBrush(look::kDarkGold);
    painter.drawRoundedRect(QRectF(x - 6, y + 65, 12, 4), 2, 2);

    // The question mark inside, in the ladder's deep blue.
    QPainterPath mark;
    mark.addText(0, 0, look::boldFont(52), QStringLiteral("?"));
    // Centring by the outline's own box puts the visible mark at (x, y + 2), whatever the font's
    // ascent and side bearings.
    mark.translate(QPointF(x, y + 2) - mark.boundingRect().center());
    painter.setBrush(look::kMidBlue);
    painter.drawPath(mark);

    // Reflection on the glass.
    painter.setPen(QPen(look::rgb(0xFFFFFF, 200), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // From 115 to 160 degrees, the upper left, on the same side as the bright centre of the glass
    // gradient.
    painter.drawArc(QRectF(x - kGlass + 7, y - kGlass + 7, 2 * kGlass - 14, 2 * kGlass - 14),
                    16 * 115, 16 * 45);
}

// The point c is where the two pages meet at the top of the spine, not the middle of the book.
void paintBook(QPainter& painter, QPointF c) {
    painter.save();
    painter.translate(c);
    painter.scale(1.25, 1.25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::goldGradient(-10, 22));
    // The cover reaches 4 units further than the pages at the sides and the bottom (46 against 42,
    // 24 against 20), so it shows as a gold edge once they are painted over it.
    QPainterPath back;
    back.moveTo(-46, -6);
    back.quadTo(-22, -14, 0, -2);
    back.quadTo(22, -14, 46, -6);
    back.lineTo(46, 20);
    back.quadTo(22, 12, 0, 24);
    back.quadTo(-22, 12, -46, 20);
    back.closeSubpath();
    painter.drawPath(back);

    // Multiplying x by side mirrors the right page into the left one.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(0, 0);
        page.quadTo(side * 20, -12, side * 42, -6);
        page.lineTo(side * 42, 16);
        page.quadTo(side * 20, 10, 0, 20);
        page.closeSubpath();
        QLinearGradient paper(0, -10, 0, 20);
        paper.setColorAt(0.0, look::kWhite);
        paper.setColorAt(1.0, look::rgb(0xD8E0F2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(paper);
        painter.drawPath(page);
        painter.setPen(QPen(look::rgb(0x16348A, 110), 1.2));
        for (int line = 0; line < 3; ++line) {
            const qreal dy = 2.5 + 5.0 * line;
            QPainterPath text;
            text.moveTo(side * 6, dy + 1);
            text.quadTo(side * 20, dy - 8, side * 36, dy - 3);
            // The paper brush is still set, so the area under the curve is filled too; it doesn't
            // show, because the gradient and its coordinates are those of the page.
            painter.drawPath(text);
        }
    }
    painter.restore();
}

void paintMortarboard(QPainter& painter, QPointF c) {
    painter.save();
    painter.translate(c);
    painter.scale(1.15, 1.15);
    // Cap body.
    QPainterPath body;
    // The upper corners at y 2 vanish under the board, whose lower edge is at about y 3.6 for x =
    // 20. The board must therefore be painted after the body.
    body.moveTo(-20, 2);
    body.lineTo(-20, 16);
    body.quadTo(0, 26, 20, 16);
    body.lineTo(20, 2);
    body.closeSubpath();
    QLinearGradient cloth(0, 0, 0, 24);
    cloth.setColorAt(0.0, look::kMidBlue);
    cloth.setColorAt(1.0, look::kNight);
    painter.setPen(QPen(look::kGold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(cloth);
    painter.drawPath(body);

    // Board.
    QPainterPath board;
    board.moveTo(0, -18);
    board.lineTo(44, -4);
    board.lineTo(0, 10);
    board.lineTo(-44, -4);
    board.closeSubpath();
    QLinearGradient top(0, -18, 0, 10);
    top.setColorAt(0.0, look::rgb(0x5B8CF0));
    top.setColorAt(1.0, look::kMidBlue);
    // The gold pen of the cap body stays in use and outlines the board as well.
    painter.setBrush(top);
    painter.drawPath(board);

    // Tassel.
    painter.setPen(QPen(look::kGold, 2.0, Qt::SolidLine, Qt::RoundCap));
    // The cord runs from the middle of the board to just past its edge and then hangs down; the
    // tassel starts at y 18 and so covers the cord's last 2 units.
    painter.drawLine(QPointF(0, -4), QPointF(30, 2));
    painter.drawLine(QPointF(30, 2), QPointF(30, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::goldGradient(18, 30));
    QPainterPath tassel;
    tassel.moveTo(28, 18);
    tassel.lineTo(32, 18);
    tassel.lineTo(34, 30);
    tassel.lineTo(26, 30);
    tassel.closeSubpath();
    painter.drawPath(tassel);
    painter.setBrush(look::kLightGold);
    painter.drawEllipse(QPointF(0, -4), 3, 2);
    painter.restore();
}

// The four curves take the centre as their control point, which pulls the sides inwards into a
// four-pointed star. size is the distance from centre to tip: 7 makes a star 14 across.
void paintSparkle(QPainter& painter, QPointF c, qreal size, int alpha) {
    QPainterPath star;
    star.moveTo(c.x(), c.y() - size);
    star.quadTo(c.x(), c.y(), c.x() + size, c.y());
    star.quadTo(c.x(), c.y(), c.x(), c.y() + size);
    star.quadTo(c.x(), c.y(), c.x() - size, c.y());
    star.quadTo(c.x(), c.y(), c.x(), c.y() - size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::rgb(0xFFF6D0, alpha));
    painter.drawPath(star);
}

}  // namespace

void paintIllustration(QPainter& painter) {
    painter.save();
    paintStage(painter);
    paintRays(painter);
    paintBulb(painter);
    paintBook(painter, QPointF(292, 150));
    paintMortarboard(painter, QPointF(534, 146));
    paintSparkle(painter, QPointF(250, 96), 7, 230);
    paintSparkle(painter, QPointF(334, 84), 5, 200);
    paintSparkle(painter, QPointF(488, 82), 6, 220);
    paintSparkle(painter, QPointF(585, 106), 7, 210);
    paintSparkle(painter, QPointF(355, 170), 4, 170);
    paintSparkle(painter, QPointF(470, 172), 4, 170);
    painter.restore();
}

}  // namespace illustration
