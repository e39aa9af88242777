#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QStyle>

class QPainter;

namespace ui::qt {

// The program's push buttons: a gold frame with rounded corners around a light gradient and
// dark blue lettering. Hovered the fill warms, pressed it turns gold, with the keyboard focus
// the frame lightens; a disabled button is grey all over.

// The fill and the rounded frame around it, covering rect.
void drawButtonPanel(QPainter& painter, const QRect& rect, QStyle::State state);

QColor buttonTextColor(QStyle::State state);

// Where the label sits: inside the frame, with a little room on the left and right.
QRect buttonContentsRect(const QRect& rect);

// A button's preferred size around a label of the given size: more room than the label
// needs, as dialog buttons have.
QSize buttonSizeFromContents(const QSize& contents, bool hasText);

}  // namespace ui::qt
