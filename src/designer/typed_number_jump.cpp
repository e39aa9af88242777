/*
 * Jumps to a typed question number by running the first half of the one-step control on its own.
 */
#include "designer/typed_number_jump.h"

#include "designer/moves.h"

namespace designer {

void jumpToTypedNumber(DesignerContext& context) {
    prepareOneStep(context);
    // Not reached when the conversion throws, so the search field then stays as it was.
    context.window.SuchBegriffE.visible = false;
}

}  // namespace designer
