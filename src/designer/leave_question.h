#pragma once

#include <QString>

#include "program/texts.h"

namespace designer {

// What "Zurück" asks before the designer is left.
QString leaveQuestion(const Texts& texts);

}  // namespace designer
