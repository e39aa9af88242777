#pragma once

#include <QChar>
#include <QImage>

#include "boxes.h"
#include "jokers.h"

// Every picture of the game window, each as the image that is written to disk.
namespace pictures {

// The pictures the window shows come at several scales: scale times the logical size.
QImage background(qreal scale = 1);                                 // 800 x 480
QImage answerBox(QChar letter, boxes::Fill fill, qreal scale = 1);  // 309 x 65
QImage audience(qreal scale = 1);                                   // 49 x 34
QImage usedJoker(jokers::Badge badge, qreal scale = 1);             // the place of its used mark
QImage languageLogo(qreal scale = 1);                               // 57 x 65
// The marks that need no colour: the outline of a marked answer box, and the symbols.
enum class MarkSymbol { Chosen, Right, Wrong };
QImage markFrame(qreal scale = 1);                      // 309 x 65
QImage markSymbol(MarkSymbol symbol, qreal scale = 1);  // 26 x 26
QImage icon();                                          // 64 x 64
QImage languagePicture(const QString& code);            // 201 x 202, 24-bit

}  // namespace pictures
