#pragma once

#include <QString>

#include "program/settings.h"
#include "program/texts.h"

namespace game {

// Captions that follow the language file only while a language is selected; otherwise the
// German text stands, whatever an earlier language left in the text.
QString againCaption(const Settings& settings, const Texts& texts);
QString enterNameCaption(const Settings& settings, const Texts& texts);
QString newPlayerCaption(const Settings& settings, const Texts& texts);

}  // namespace game
