#pragma once

#include "forms/form1_design.h"
#include "shell/best_list.h"

// Asks the window to open the list of Gewinnerliste when the operation said so.
void requestDropDown(const forms::Form1Controls& form1, DropDown dropDown);
