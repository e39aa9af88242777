#pragma once

#include <QPainter>

// The picture at the top middle of the game window (x 200..625, y 0..185):
// a light bulb with a question mark between an open book and a mortarboard.
namespace illustration {

void paintIllustration(QPainter& painter);

}  // namespace illustration
