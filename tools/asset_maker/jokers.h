#pragma once

#include <QPainter>
#include <QRectF>

// The joker corner below the ladder (x 624..800, y 433..480) and its badges.
namespace jokers {

// Place of the audience picture, which covers the third badge.
inline const QRectF kAudiencePlace(745, 444, 49, 34);

// The panel behind the badges; also the ground of the audience picture.
void paintPanel(QPainter& painter);

// The 50:50, telephone and crossed-oval badges.
void paintJokers(QPainter& painter);

// The audience badge inside kAudiencePlace (window coordinates).
void paintAudience(QPainter& painter);

}  // namespace jokers
