#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// The product logo: a gold ring of fifteen prize dots around a question mark,
// and the wordmark below it.
namespace logo {

// The outline of text, centred on a point.
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre);

void paintEmblem(QPainter& painter, QPointF centre, qreal radius);

// The emblem and wordmark within 0..200 x 0..215 of the game window.
void paintLogo(QPainter& painter);

}  // namespace logo
