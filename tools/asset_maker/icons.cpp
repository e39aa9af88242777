/*
 * Draws the application icon twice over: as pixel images painted with QPainter, and as SVG text
 * assembled by hand. Small images take a plain emblem drawn here, larger ones go through
 * logo::paintEmblem. The SVG repeats that function's proportions as numbers, so a change to the
 * emblem there has to be made here too. writeAppIcons runs both ways and saves the results into an
 * "icons" subfolder.
 */
#include "icons.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QTextStream>
#include <QtMath>

#include "logo.h"
#include "look.h"

namespace icons {
namespace {

// Below this size the prize dots and the white edge of the question mark blur into the
// ring, so the small icons show ring, disc and mark only.
constexpr int kSmallestDetailedSize = 32;

// Size 16 gives r = 7.5, which leaves half a pixel free around the ring. The mark is 1.35 r high
// in font size against 1.15 r in the full emblem, so it stays readable when tiny.
void paintPlainEmblem(QPainter& painter, int size) {
    const QPointF centre(size / 2.0, size / 2.0);
    const qreal r = size / 2.0 - 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::goldGradient(centre.y() - r, centre.y() + r));
    painter.drawEllipse(centre, r, r);
    QRadialGradient disc(centre - QPointF(0, r * 0.35), r * 1.1);
    disc.setColorAt(0.0, look::kBrightBlue);
    disc.setColorAt(1.0, look::kDeepBlue);
    painter.setBrush(disc);
    painter.drawEllipse(centre, r * 0.84, r * 0.84);
    const QPainterPath mark =
        logo::centredText(QStringLiteral("?"), look::boldFont(r * 1.35), centre);
    painter.setBrush(look::kLightGold);
    painter.drawPath(mark);
}

// Fixed notation with two decimals and a point in any locale, as SVG needs: 27.9 becomes "27.90".
QByteArray number(qreal value) {
    return QByteArray::number(value, 'f', 2);
}

// Gives "#rrggbb"; alpha is dropped, so a transparent stop needs its own stop-opacity.
QByteArray colour(const QColor& c) {
    return c.name(QColor::HexRgb).toLatin1();
}

// Qt stores a curve as one CurveTo element followed by two data elements, which matches the three
// points after an SVG "C": "C1.00,2.00 3.00,4.00 5.00,6.00".
QByteArray svgPath(const QPainterPath& path) {
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += 'M';
        } else if (e.isLineTo()) {
            d += 'L';
        } else if (e.isCurveTo()) {
            d += 'C';
        } else {
            d += ' ';  // the control points that follow a curve's first one
        }
        d += number(e.x) + ',' + number(e.y);
    }
    return d + 'Z';
}

// Must keep the same offsets and colours as look::goldGradient.
QByteArray goldStops() {
    return "<stop offset=\"0\" stop-color=\"" + colour(look::kLightGold) +
           "\"/><stop offset=\"0.45\" stop-color=\"" + colour(look::kGold) +
           "\"/><stop offset=\"1\" stop-color=\"" + colour(look::kDarkGold) + "\"/>";
}

// With userSpaceOnUse, y0 and y1 are drawing coordinates, as in a QLinearGradient, and not
// fractions of the filled shape.
QByteArray linearGradient(const char* id, qreal y0, qreal y1, const QByteArray& stops) {
    return QByteArray("<linearGradient id=\"") + id +
           "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"0\" y1=\"" + number(y0) + "\" y2=\"" +
           number(y1) + "\">" + stops + "</linearGradient>";
}

}  // namespace

QImage appIcon(int size) {
    QImage image = look::newCanvas(size, size);
    QPainter painter(&image);
    look::prepare(painter);
    if (size < kSmallestDetailedSize) {
        paintPlainEmblem(painter, size);
    } else {
        logo::paintEmblem(painter, QPointF(size / 2.0, size / 2.0), size / 2.0 - 1);
    }
    return image;
}

QByteArray scalableAppIcon() {
    // The geometry of logo::paintEmblem with centre (32, 32) and radius 31.
    const qreal c = 32;
    // The same radius that appIcon(64) uses: 64 / 2 - 1.
    const qreal r = 31;
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
        "viewBox=\"0 0 64 64\">\n<defs>\n";
    svg += linearGradient("ring", c - r, c + r, goldStops()) + '\n';
    svg += linearGradient("mark", c - r * 0.5, c + r * 0.5, goldStops()) + '\n';
    svg += linearGradient("shine", c - r * 0.9, c,
                          "<stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.35\"/>"
                          "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>") +
           '\n';
    svg += "<radialGradient id=\"disc\" gradientUnits=\"userSpaceOnUse\" cx=\"" + number(c) +
           "\" cy=\"" + number(c - r * 0.35) + "\" r=\"" + number(r * 1.1) +
           "\"><stop offset=\"0\" stop-color=\"" + colour(look::kBrightBlue) +
           "\"/><stop offset=\"0.6\" stop-color=\"" + colour(look::kMidBlue) +
           "\"/><stop offset=\"1\" stop-color=\"" + colour(look::kNight) +
           "\"/></radialGradient>\n</defs>\n";
    svg += "<circle cx=\"32\" cy=\"32\" r=\"" + number(r) + "\" fill=\"url(#ring)\"/>\n";
    svg += "<circle cx=\"32\" cy=\"32\" r=\"" + number(r * 0.9) + "\" fill=\"url(#disc)\"/>\n";
    for (int level = 1; level <= 15; ++level) {
        const qreal angle = qDegreesToRadians(-90.0 + 24.0 * level);
        const bool secured = level % 5 == 0;
        svg += "<circle cx=\"" + number(c + std::cos(angle) * r * 0.79) + "\" cy=\"" +
               number(c + std::sin(angle) * r * 0.79) + "\" r=\"" +
               number(r * (secured ? 0.055 : 0.04)) + "\" fill=\"" +
               colour(secured ? look::kWhite : look::kGold) + "\"/>\n";
    }
    // The mark is written as an outline, so a viewer needs no font to show it.
    const QPainterPath mark =
        logo::centredText(QStringLiteral("?"), look::boldFont(r * 1.15), QPointF(c, c + r * 0.02));
    svg += "<path d=\"" + svgPath(mark) + "\" fill=\"url(#mark)\" stroke=\"#ffffff\" " +
           "stroke-width=\"" + number(r * 0.03) + "\"/>\n";
    // paintEmblem gives this highlight as a rectangle from 0.86 r above the centre, 0.8 r high;
    // its middle is therefore 0.46 r above, with radii 0.68 r and 0.4 r.
    svg += "<ellipse cx=\"32\" cy=\"" + number(c - r * 0.46) + "\" rx=\"" + number(r * 0.68) +
           "\" ry=\"" + number(r * 0.4) + "\" fill=\"url(#shine)\"/>\n</svg>\n";
    return svg;
}

// After the first failure the remaining icons are skipped, and a single message names the folder.
bool writeAppIcons(const QDir& folder) {
    const QDir iconFolder(folder.filePath(QStringLiteral("icons")));
    bool ok = iconFolder.mkpath(QStringLiteral("."));
    for (int size : kSizes) {
        ok = ok &&
             appIcon(size).save(iconFolder.filePath(QStringLiteral("kwislaro-%1.png").arg(size)));
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing drawing
    // untouched.
    QSaveFile svg(iconFolder.filePath(QStringLiteral("kwislaro.svg")));
    ok = ok && svg.open(QIODevice::WriteOnly) && svg.write(scalableAppIcon()) >= 0 && svg.commit();
    if (!ok) QTextStream(stderr) << "cannot write the icons into " << iconFolder.path() << '\n';
    return ok;
}

}  // namespace icons
