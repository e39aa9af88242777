/*
 * Draws the product emblem and, for the game window, a logo made of halo, emblem, wordmark and
 * rule. paintEmblem derives its measures from the radius, so it serves icons of different sizes as
 * well as the logo. Text goes through centredText, which turns it into an outline that can be
 * stroked, filled with a gradient and placed exactly.
 */
#include "logo.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "look.h"

namespace logo {

// Centres the box of the drawn outline rather than the font's line box, so ascent and side
// bearings don't shift the text.
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

void paintEmblem(QPainter& painter, QPointF centre, qreal radius) {
    painter.save();
    const qreal r = radius;

    // Gold ring.
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::goldGradient(centre.y() - r, centre.y() + r));
    painter.drawEllipse(centre, r, r);
    // The bright centre sits 0.35 r above the middle, as if lit from above.
    QRadialGradient disc(centre - QPointF(0, r * 0.35), r * 1.1);
    disc.setColorAt(0.0, look::kBrightBlue);
    disc.setColorAt(0.6, look::kMidBlue);
    disc.setColorAt(1.0, look::kNight);
    painter.setBrush(disc);
    painter.drawEllipse(centre, r * 0.9, r * 0.9);

    // Fifteen dots like the fifteen prize levels, the top one the million; the
    // secured levels are white and make a triangle.
    const qreal dotRing = r * 0.79;
    for (int level = 1; level <= 15; ++level) {
        // Level 1 is 24 degrees clockwise from the top, and level 15 reaches -90 + 360 = 270, the
        // top itself. The secured levels 5, 10 and 15 fall at 30, 150 and 270 degrees, a third of
        // the circle apart.
        const qreal angle = qDegreesToRadians(-90.0 + 24.0 * level);
        const QPointF dot = centre + QPointF(std::cos(angle), std::sin(angle)) * dotRing;
        const bool secured = level % 5 == 0;
        painter.setBrush(secured ? look::kWhite : look::kGold);
        const qreal dotRadius = r * (secured ? 0.055 : 0.04);
        painter.drawEllipse(dot, dotRadius, dotRadius);
    }

    // The question mark, gold with a fine white edge.
    const QPainterPath mark =
        centredText(QStringLiteral("?"), look::boldFont(r * 1.15), centre + QPointF(0, r * 0.02));
    painter.setBrush(look::goldGradient(centre.y() - r * 0.5, centre.y() + r * 0.5));
    // Radius 70 gives an edge of 2.1; below about 33 the minimum of 1 takes over, so the edge
    // doesn't fade away.
    painter.setPen(QPen(look::kWhite, qMax(1.0, r * 0.03)));
    painter.drawPath(mark);

    // Glassy highlight on the upper disc.
    QLinearGradient shine(0, centre.y() - r * 0.9, 0, centre.y());
    shine.setColorAt(0.0, look::rgb(0xFFFFFF, 90));
    shine.setColorAt(1.0, look::rgb(0xFFFFFF, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(QRectF(centre.x() - r * 0.68, centre.y() - r * 0.86, r * 1.36, r * 0.8));
    painter.restore();
}

void paintLogo(QPainter& painter) {
    painter.save();
    // A faint halo lifts the emblem off the backdrop.
    QRadialGradient halo(QPointF(100, 92), 100);
    halo.setColorAt(0.0, look::rgb(0x3F6FE0, 110));
    halo.setColorAt(1.0, look::rgb(0x3F6FE0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(QPointF(100, 92), 100, 100);

    paintEmblem(painter, QPointF(100, 88), 70);

    QFont wordFont = look::boldFont(36);
    wordFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const QPainterPath word = centredText(QStringLiteral("Kwislaro"), wordFont, QPointF(100, 186));
    painter.setPen(QPen(look::kNight, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A dark outline, 1.5 lower than the word, is painted first and remains visible around it as a
    // shadow.
    painter.drawPath(word.translated(0, 1.5));
    QLinearGradient wordFill(0, 172, 0, 200);
    wordFill.setColorAt(0.0, look::kWhite);
    wordFill.setColorAt(1.0, look::rgb(0xC9D6F5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wordFill);
    painter.drawPath(word);

    // A gold rule under the wordmark, fading out to both sides.
    QLinearGradient rule(20, 0, 180, 0);
    // The ends use gold with zero alpha, so the rule fades without changing its hue.
    rule.setColorAt(0.0, look::rgb(0xE1BC3E, 0));
    rule.setColorAt(0.5, look::kGold);
    rule.setColorAt(1.0, look::rgb(0xE1BC3E, 0));
    painter.setBrush(rule);
    painter.drawRect(QRectF(20, 206, 160, 2));
    painter.restore();
}

}  // namespace logo
