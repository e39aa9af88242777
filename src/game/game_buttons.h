#pragma once

#include "platform/form.h"

namespace game {

// Hides [Frage], [Richtig ?], [Gewinn mitnehmen] and the author line: no more play now.
void HideGameButtons(platform::Form& window);

}  // namespace game
