#pragma once

#include <QString>

namespace game {

// The question as the game shows it: the three lines joined by CR LF, cut after 255
// characters, with leading blanks and up to four leading line breaks taken off, then trailing
// blanks, then trailing line breaks.
QString questionCaption(const QString& line1, const QString& line2, const QString& line3);

}  // namespace game
