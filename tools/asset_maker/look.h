#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

// The shared colours, font and canvas of all window pictures, so the pieces drawn
// into the background and the loose pictures laid over it match exactly.
namespace look {

inline QColor rgb(QRgb value, int alpha = 255) {
    QColor c = QColor::fromRgb(value);
    c.setAlpha(alpha);
    return c;
}

inline const QColor kNight = rgb(0x040B2A);
inline const QColor kDeepBlue = rgb(0x0B1E5B);
inline const QColor kMidBlue = rgb(0x16348A);
inline const QColor kBrightBlue = rgb(0x2A56C6);
inline const QColor kGold = rgb(0xE1BC3E);  // the ladder's gold text
inline const QColor kLightGold = rgb(0xF8E7A0);
inline const QColor kDarkGold = rgb(0x9A7214);
inline const QColor kWhite = rgb(0xFFFFFF);

QFont boldFont(qreal pixelSize);

// A metallic gold running from light at y0 to dark at y1.
QLinearGradient goldGradient(qreal y0, qreal y1);

// A canvas of width x height logical pixels, scale times as many real ones: every picture is
// drawn once per scale, so the window has a sharp one for every size it is shown at.
QImage newCanvas(int width, int height, const QColor& fill = Qt::transparent, qreal scale = 1);

// Antialiased painting with smooth text; every picture is drawn this way.
void prepare(QPainter& painter);

}  // namespace look
