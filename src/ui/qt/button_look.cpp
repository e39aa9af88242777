#include "ui/qt/button_look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ui::qt {

namespace {

constexpr int kBorderWidth = 2;
constexpr qreal kCornerRadius = 6;
// The label's room inside the frame, left and right.
constexpr int kLabelPadding = 2;
// Dialog buttons get more room than the label rect alone, and a common least width.
constexpr int kPreferredPaddingX = 8;
constexpr int kPreferredPaddingY = 3;
constexpr int kLeastTextButtonWidth = 80;

const QColor kGold(0xE1, 0xBC, 0x3E);
const QColor kLightGold(0xF5, 0xD7, 0x6E);
const QColor kNavy(0x0B, 0x1E, 0x5B);
const QColor kDisabledText(0x7A, 0x7F, 0x8C);
const QColor kDisabledBorder(0xA9, 0xAD, 0xB8);
const QColor kDisabledFill(0xE4, 0xE6, 0xEB);

bool enabled(QStyle::State state) {
    return state.testFlag(QStyle::State_Enabled);
}

// The gradient spans whatever it fills, top to bottom.
QBrush fill(QStyle::State state) {
    if (!enabled(state)) return kDisabledFill;
    if (state.testFlag(QStyle::State_Sunken)) return kGold;
    const bool hovered = state.testFlag(QStyle::State_MouseOver);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, hovered ? QColor(0xFF, 0xFD, 0xF3) : QColor(0xFF, 0xFF, 0xFF));
    gradient.setColorAt(1, hovered ? QColor(0xF6, 0xE7, 0xB0) : QColor(0xDC, 0xE2, 0xF0));
    return gradient;
}

QColor borderColor(QStyle::State state) {
    if (!enabled(state)) return kDisabledBorder;
    return state.testFlag(QStyle::State_HasFocus) ? kLightGold : kGold;
}

}  // namespace

void drawButtonPanel(QPainter& painter, const QRect& rect, QStyle::State state) {
    // Fill and frame share one outline, the frame's middle line, so its outer edge shows no
    // fill through its smoothing.
    const qreal half = kBorderWidth / 2.0;
    const QRectF middle = QRectF(rect).adjusted(half, half, -half, -half);
    const qreal radius = kCornerRadius - half;
    QPainterPath outline;
    outline.addRoundedRect(middle, radius, radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, fill(state));
    painter.strokePath(outline, QPen(borderColor(state), kBorderWidth));
    painter.restore();
}

QColor buttonTextColor(QStyle::State state) {
    return enabled(state) ? kNavy : kDisabledText;
}

QRect buttonContentsRect(const QRect& rect) {
    const int side = kBorderWidth + kLabelPadding;
    return rect.adjusted(side, kBorderWidth, -side, -kBorderWidth);
}

QSize buttonSizeFromContents(const QSize& contents, bool hasText) {
    QSize size = contents + QSize(2 * (kBorderWidth + kPreferredPaddingX),
                                  2 * (kBorderWidth + kPreferredPaddingY));
    if (hasText) size.setWidth(std::max(size.width(), kLeastTextButtonWidth));
    return size;
}

}  // namespace ui::qt
