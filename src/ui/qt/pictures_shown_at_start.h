#pragma once

#include <QStringList>

#include "platform/form.h"

namespace ui::qt {

// The files of the built-in pictures a form shows as designed, in the variant for a window
// at its design size on a screen of the given scale, in the order they are painted.
QStringList builtInPicturesShownAtStart(const platform::Form& form, qreal screenScale);

}  // namespace ui::qt
