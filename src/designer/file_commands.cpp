/*
 * Moves data between the store and the designer's window around opening, importing and saving. The
 * author and topic lines belong to the file and not to an entry, so they are copied here, apart
 * from the fields of the question shown.
 */
#include "designer/file_commands.h"

#include <algorithm>

#include "designer/edit_fields.h"

namespace designer {

void showOpenedFile(DesignerContext& context) {
    const QuestionData& questions = context.questions;
    context.window.E_AutorZeile.text = questions.author;
    context.window.E_TitelZeile.text = questions.topic;
    ShowQuestion(context, 1);
}

void showImportedQuestions(DesignerContext& context) {
    // An import of nothing into an empty file leaves no last question; entry 1 stands in.
    ShowQuestion(context, std::max(context.questions.questionCount, 1));
}

void takeEditsForSaving(DesignerContext& context) {
    const std::int32_t n = context.state.currentNumber;
    // Stored first, then loaded again, so the fields show the entry as it will be saved; the other
    // order would overwrite the edits.
    StoreEditFields(context, n);
    LoadEditFields(context, n);
    context.questions.author = context.window.E_AutorZeile.text;
    context.questions.topic = context.window.E_TitelZeile.text;
}

QString importLimitMessage() {
    return QStringLiteral(
               "Der Import wurde bei Frage %1 beendet: Mehr Fragen fasst eine Fragendatei "
               "nicht.\r\nDie übrigen Fragen der importierten Datei wurden nicht übernommen.")
        .arg(QuestionTable::kSize);
}

}  // namespace designer
