#pragma once

#include "platform/form.h"
#include "questions/question_data.h"

// In full screen the class looks at the game and the presenter holds a remote that cannot
// work a file dialog: the start-up sequence that [Noch einmal] runs there plays the file
// already loaded again, as the D switch would. "Fragendatei öffnen" still asks for a file.
bool againTakesLoadedFile(const platform::Form& form1, const QuestionData& questions);
