#pragma once

#include "platform/form.h"
#include "shell/best_list.h"

// Asks the window to open the list of Gewinnerliste when the operation said so.
void requestDropDown(platform::Form& form1, DropDown dropDown);
