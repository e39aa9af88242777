#pragma once

#include <QPainter>
#include <QPointF>

// The product logo: a gold ring of fifteen prize dots around a question mark,
// and the wordmark below it.
namespace logo {

void paintEmblem(QPainter& painter, QPointF centre, qreal radius);

// The emblem and wordmark within 0..200 x 0..215 of the game window.
void paintLogo(QPainter& painter);

}  // namespace logo
