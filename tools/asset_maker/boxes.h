#pragma once

#include <QChar>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// The question box and the answer boxes: a flat hexagon with a gold frame.
namespace boxes {

inline constexpr int kAnswerWidth = 309;
inline constexpr int kAnswerHeight = 65;

enum class Fill { Plain, Yellow, Green };

// The hexagon of an answer box within its 309 x 65 cell.
QPainterPath answerOutline();

// Paints one answer box into the 309 x 65 cell whose top left is at origin.
void paintAnswerBox(QPainter& painter, QPointF origin, QChar letter, Fill fill);

// Paints the question box; the question text is centred within 35..590 x 250..304.
void paintQuestionBox(QPainter& painter);

}  // namespace boxes
