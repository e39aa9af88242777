#pragma once

#include <QString>
#include <QStringView>
#include <functional>

#include "platform/line_reader.h"

// The blocks of the language text file. A key line has "#" in column 1 and the key number in
// columns 2 to 9; the text for a language follows on a line that begins with its two-letter
// code, written in brackets.

// The text between the first "[" (or the line's start when it has none) and the first "]";
// empty when there is no "]" or it stands before the "[".
QString languageTextOfLine(QStringView line);

// Reads the blocks and calls apply(key, text) for every text found for the code, as it is
// found. The search for the code's line runs on past later key lines, so a block without a
// line for the code takes the next one further down and the blocks passed are lost. A key
// line without a whole number in columns 2 to 9 throws ConversionError; what was applied
// before stays.
void readLanguageBlocks(platform::LineReader& reader, QStringView languageCode,
                        const std::function<void(int key, const QString& text)>& apply);
