/*
 * Counts a request on Gewinnerliste instead of opening the list here; DropDown::No leaves the
 * counter alone.
 */
#include "shell/best_list_drop_down.h"

void requestDropDown(platform::Form& form1, DropDown dropDown) {
    if (dropDown == DropDown::Yes) ++form1[QStringLiteral("Gewinnerliste")].dropDownRequests;
}
