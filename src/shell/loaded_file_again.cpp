/*
 * Answers true only in full screen with a question file name present.
 */
#include "shell/loaded_file_again.h"

bool againTakesLoadedFile(const platform::Form& form1, const QuestionData& questions) {
    return form1.fullScreen && !questions.questionFileName.isEmpty();
}
