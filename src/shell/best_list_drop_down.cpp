/*
 * Raises the list's request counter on Yes; No leaves it unchanged.
 */
#include "shell/best_list_drop_down.h"

void requestDropDown(const forms::Form1Controls& form1, DropDown dropDown) {
    if (dropDown == DropDown::Yes) ++form1.Gewinnerliste.dropDownRequests;
}
