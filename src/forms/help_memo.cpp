#include "forms/help_memo.h"

namespace forms {

void placeHelpMemo(platform::Control& memo) {
    memo.visible = false;
    memo.left = 1;
    memo.top = 1;
    memo.width = 798;
}

}  // namespace forms
