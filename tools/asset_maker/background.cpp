/*
 * Paints the game window's background and the smaller pictures laid over it. Everything is placed
 * in the coordinates of an 800 x 480 window, and the scale goes only to the canvas. The background
 * is built from back to front, so later layers cover earlier ones. The overlays call the same
 * painters on transparent canvases, so that they fit the background beneath.
 */
#include <QPainterPath>
#include <QRadialGradient>

#include "boxes.h"
#include "illustration.h"
#include "jokers.h"
#include "logo.h"
#include "look.h"
#include "pictures.h"

namespace pictures {
namespace {

struct AnswerCell {
    QPointF origin;
    QChar letter;
};

// Screen letters as the player reads them; the answer boxes lie over these cells.
const AnswerCell kAnswerCells[] = {
    {{4, 323}, u'A'}, {{314, 323}, u'B'}, {{4, 395}, u'C'}, {{314, 395}, u'D'}};

void paintBackdrop(QPainter& painter) {
    QRadialGradient night(QPointF(312, 210), 560);
    night.setColorAt(0.0, look::rgb(0x1C3D96));
    night.setColorAt(0.45, look::kDeepBlue);
    night.setColorAt(1.0, look::kNight);
    painter.fillRect(QRectF(0, 0, 800, 480), night);

    // Soft beams of stage light falling from above the illustration.
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // Spread runs from -150 to 150 in steps of 50. The first beam goes from x 337 at the top
        // to 82 at the bottom, the fourth falls straight at 412, and the last goes from 487 to
        // 742.
        const qreal spread = -150 + 50 * i;
        QPainterPath beam;
        beam.moveTo(412 + spread * 0.5 - 12, -10);
        beam.lineTo(412 + spread * 0.5 + 12, -10);
        beam.lineTo(412 + spread * 2.2 + 30, 480);
        beam.lineTo(412 + spread * 2.2 - 30, 480);
        beam.closeSubpath();
        QLinearGradient fade(0, 0, 0, 420);
        fade.setColorAt(0.0, look::rgb(0x8FB0FF, 22));
        fade.setColorAt(1.0, look::rgb(0x8FB0FF, 0));
        painter.setBrush(fade);
        painter.drawPath(beam);
    }
    painter.restore();
}

void paintLadderColumn(QPainter& painter) {
    // A blue rectangle covers 624..800 x 0..433 at run time; only its left rim shows.
    QLinearGradient column(624, 0, 800, 0);
    column.setColorAt(0.0, look::kMidBlue);
    column.setColorAt(1.0, look::kDeepBlue);
    painter.fillRect(QRectF(624, 0, 176, 433), column);
    // The shadow darkens the 8 pixels left of the column and runs the full height, past the
    // column's end at 433.
    QLinearGradient shadow(616, 0, 624, 0);
    shadow.setColorAt(0.0, look::rgb(0x000000, 0));
    shadow.setColorAt(1.0, look::rgb(0x000000, 90));
    painter.fillRect(QRectF(616, 0, 8, 480), shadow);
}

}  // namespace

QImage background(qreal scale) {
    QImage image = look::newCanvas(800, 480, look::kDeepBlue, scale);
    QPainter painter(&image);
    look::prepare(painter);
    paintBackdrop(painter);
    paintLadderColumn(painter);
    jokers::paintPanel(painter);
    jokers::paintJokers(painter);
    logo::paintLogo(painter);
    illustration::paintIllustration(painter);
    boxes::paintQuestionBox(painter);
    // Cells are 309 x 65: A ends at x 313, just before B at 314, and 7 pixels separate the rows.
    for (const AnswerCell& cell : kAnswerCells) {
        boxes::paintAnswerBox(painter, cell.origin, cell.letter, boxes::Fill::Plain);
    }
    return image;
}

// Drawn at the origin of its own canvas, so the picture laid at a cell's top left covers the plain
// box exactly.
QImage answerBox(QChar letter, boxes::Fill fill, qreal scale) {
    QImage image =
        look::newCanvas(boxes::kAnswerWidth, boxes::kAnswerHeight, Qt::transparent, scale);
    QPainter painter(&image);
    look::prepare(painter);
    boxes::paintAnswerBox(painter, QPointF(0, 0), letter, fill);
    return image;
}

QImage audience(qreal scale) {
    const QRectF place = jokers::kAudiencePlace;
    QImage image = look::newCanvas(place.width(), place.height(), Qt::transparent, scale);
    QPainter painter(&image);
    look::prepare(painter);
    // Drawn in window coordinates so the ground matches the background beneath.
    painter.translate(-place.topLeft());
    jokers::paintAudience(painter);
    return image;
}

QImage usedJoker(jokers::Badge badge, qreal scale) {
    // Any badge other than Fifty and Phone gets the third place, so a new badge needs its own
    // branch here.
    const QRectF place = badge == jokers::Badge::Fifty   ? jokers::kFiftyUsedPlace
                         : badge == jokers::Badge::Phone ? jokers::kPhoneUsedPlace
                                                         : jokers::kThirdUsedPlace;
    QImage image = look::newCanvas(place.width(), place.height(), Qt::transparent, scale);
    QPainter painter(&image);
    look::prepare(painter);
    // Moves the place's top left corner to the canvas origin, because the mark is painted at its
    // window position.
    painter.translate(-place.topLeft());
    jokers::paintUsedMark(painter, badge);
    return image;
}

}  // namespace pictures
