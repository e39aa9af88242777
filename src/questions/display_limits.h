#pragma once

#include <QStringView>

// What the game window can show of a question, shared by the game's display and the checker
// that warns about texts the window would cut.

// The question caption: the three lines joined by CR LF, cut after this many characters.
inline constexpr qsizetype kShownCaptionLength = 255;
// An answer's text after its marker.
inline constexpr qsizetype kShownAnswerLength = 200;
// Lines of a question or answer that the boxes have room for.
inline constexpr int kShownLines = 3;

// The lines of a text as the placement counts them, 0 to 3: 0 when empty, one more for a
// CR LF, and one more for a CR LF after the first line feed. More lines count as 3.
int CountLines(QStringView text);

// True when the text runs over more lines than a box has room for.
bool hasMoreThanShownLines(QStringView text);
