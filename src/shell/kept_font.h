#pragma once

#include <QString>
#include <optional>

#include "platform/control.h"
#include "platform/services.h"

// The font chosen with "Schriftart" for the question and its answers is the user's: it is kept
// in the user's settings, and the program's start puts it back after the font reset.
// Where it would push a text out of its box, the window shows the text smaller.

// "Arial;16;1;#000000": name, pixel height, style bits, colour.
QString fontSettingText(const platform::Font& font);
// Nothing for a text that is no such font (an edited or damaged setting is ignored).
std::optional<platform::Font> fontFromSettingText(const QString& text);

void keepQuestionFont(platform::Services& services, const platform::Font& font);
std::optional<platform::Font> keptQuestionFont(platform::Services& services);
