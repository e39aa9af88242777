#include "designer/save_commands.h"

#include "designer/edit_fields.h"
#include "designer/file_commands.h"
#include "designer/file_dialogs.h"
#include "questions/question_file_writer.h"

namespace designer {

void saveToItsFile(DesignerContext& context) {
    takeEditsForSaving(context);
    saveQuestionFile(context.questions, context.questions.questionFileName);
}

void saveUnderName(DesignerContext& context, const QString& chosen) {
    QuestionData& questions = context.questions;
    const QString previousName = questions.questionFileName;
    questions.questionFileName = withDefaultExtension(chosen, kQuestionFileExtension);
    try {
        saveToItsFile(context);
    } catch (...) {
        questions.questionFileName = previousName;
        context.window[QStringLiteral("E_DateiName")].text = previousName;
        throw;
    }
    LoadEditFields(context, context.state.currentNumber);
}

}  // namespace designer
