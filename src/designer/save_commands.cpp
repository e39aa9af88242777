/*
 * Saves the questions under their present name or a newly chosen one. Both ways go through
 * saveToItsFile, which takes the edits over, then checks the encoding, and writes last.
 */
#include "designer/save_commands.h"

#include "designer/edit_fields.h"
#include "designer/encoding_guard.h"
#include "designer/file_commands.h"
#include "designer/file_dialogs.h"
#include "questions/question_file_writer.h"

namespace designer {

bool saveToItsFile(DesignerContext& context) {
    takeEditsForSaving(context);
    // Runs after the edits are taken over, so that the question shown is checked too, and before
    // anything is written.
    if (!encodingHoldsAllTexts(context)) return false;
    saveQuestionFile(context.questions, context.questions.questionFileName);
    return true;
}

bool saveUnderName(DesignerContext& context, const QString& chosen) {
    QuestionData& questions = context.questions;
    const QString previousName = questions.questionFileName;
    questions.questionFileName = withDefaultExtension(chosen, kQuestionFileExtension);
    const auto putBackPreviousName = [&] {
        questions.questionFileName = previousName;
        context.window.E_DateiName.text = previousName;
    };
    try {
        // The new name has to be in place by now, because saveToItsFile writes to
        // questionFileName.
        if (!saveToItsFile(context)) {
            putBackPreviousName();
            return false;
        }
    } catch (...) {
        putBackPreviousName();
        throw;
    }
    // Reached only after a completed save; both failure paths have left by then.
    LoadEditFields(context, context.state.currentNumber);
    return true;
}

}  // namespace designer
