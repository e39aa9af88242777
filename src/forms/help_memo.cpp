/*
 * Hides a help memo and sets its position and width, leaving its height alone.
 */
#include "forms/help_memo.h"

#include "forms/design_constants.h"

namespace forms {

void placeHelpMemo(platform::Control& memo) {
    memo.visible = false;
    memo.left = 1;
    memo.top = 1;
    memo.width = kHelpMemoWidth;
}

}  // namespace forms
