#pragma once

// The prize ladder's amounts belong to the question data, whose Min and Max name them and
// whose checker needs them; the game and the designer read them from here as before.
#include "questions/ladder_amounts.h"
