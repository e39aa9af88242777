#pragma once

#include <QChar>
#include <QImage>

#include "boxes.h"

// Every picture of the game window, each as the image that is written to disk.
namespace pictures {

QImage background();                               // 800 x 480
QImage answerBox(QChar letter, boxes::Fill fill);  // 309 x 65
QImage audience();                                 // 49 x 34
QImage languageLogo();                             // 57 x 65
QImage icon();                                     // 64 x 64
QImage languagePicture(const QString& code);       // 201 x 202, 24-bit

}  // namespace pictures
