#pragma once

#include <QPainter>
#include <QRectF>

// The joker corner below the ladder (x 624..800, y 433..480) and its badges.
namespace jokers {

// Place of the audience picture, which covers the third badge.
inline const QRectF kAudiencePlace(745, 444, 49, 34);

// The panel behind the badges; also the ground of the audience picture.
void paintPanel(QPainter& painter);

// The 50:50, telephone and next-question badges.
void paintJokers(QPainter& painter);

// The places of the used marks over the badges (window coordinates).
enum class Badge { Fifty, Phone, Third };
inline const QRectF kFiftyUsedPlace(633, 440, 60, 40);
inline const QRectF kPhoneUsedPlace(691, 440, 56, 40);
inline const QRectF kThirdUsedPlace(744, 440, 54, 40);

// A used joker: its badge dimmed and crossed out in red, drawn in window coordinates.
void paintUsedMark(QPainter& painter, Badge badge);

// The audience badge inside kAudiencePlace (window coordinates).
void paintAudience(QPainter& painter);

}  // namespace jokers
