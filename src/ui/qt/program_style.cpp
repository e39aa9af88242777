#include "ui/qt/program_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui::qt {

namespace {

constexpr int kArrowSize = 16;

// Two chevrons pointing right, in the style's text colour, on a transparent square.
QPixmap doubleChevron(int size, const QColor& color) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    QPen pen(color, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    for (const qreal left : {4.0, 8.5}) {
        QPainterPath chevron;
        chevron.moveTo(left, 4.5);
        chevron.lineTo(left + 3.5, 8);
        chevron.lineTo(left, 11.5);
        painter.drawPath(chevron);
    }
    return pixmap;
}

// One size: the icon scales it for the others.
QIcon arrowIcon(const QColor& color, int quarterTurns) {
    QPixmap pixmap = doubleChevron(kArrowSize, color);
    if (quarterTurns != 0) pixmap = pixmap.transformed(QTransform().rotate(90 * quarterTurns));
    return QIcon(pixmap);
}

}  // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

const QIcon& ProgramStyle::arrow(int quarterTurns) const {
    QIcon& icon = quarterTurns == 0 ? rightArrow_ : downArrow_;
    if (icon.isNull()) {
        icon = arrowIcon(baseStyle()->standardPalette().color(QPalette::ButtonText), quarterTurns);
    }
    return icon;
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (standardIcon) {
        case SP_ToolBarHorizontalExtensionButton:
            return arrow(0);
        case SP_ToolBarVerticalExtensionButton:
            return arrow(1);
        default:
            return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

}  // namespace ui::qt
