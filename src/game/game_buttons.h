#pragma once

#include "forms/form1_design.h"

namespace game {

// Hides [Frage], [Richtig ?], [Gewinn mitnehmen] and the author line: no more play now.
void HideGameButtons(const forms::Form1Controls& window);

}  // namespace game
