/*
 * Writes the question shown in the window into entry n of the store. Texts and marking come from
 * the fields, the prize range from the indices in DesignerState. Moving, searching, saving and
 * printing rely on this step, as they work on the store and would miss edits still in the fields.
 */
#include "designer/answer_marking.h"
#include "designer/edit_fields.h"
#include "designer/field_lines.h"
#include "designer/normalise_answer_field.h"
#include "program/ladder_amounts.h"

namespace designer {

namespace {

using platform::Control;

// Counted in UTF-16 units, without the marker in front.
constexpr qsizetype kRightAnswerLength = 200;

void storeQuestionLines(DesignerContext& context, Frage& question) {
    const QStringList lines = context.services.displayedLines(context.window.Fragentext);
    question.FZ1 = cutQuestionLine(lineOrEmpty(lines, 0));
    question.FZ2 = cutQuestionLine(lineOrEmpty(lines, 1));
    question.FZ3 = cutQuestionLine(lineOrEmpty(lines, 2));
}

void storeAnswers(DesignerContext& context, Frage& question) {
    for (int k = 1; k <= Answers::kCount; ++k) {
        // This pass changes the fields themselves, so the loop below reads the tidied lines.
        NormaliseAnswerField(context.window.answerField(k), context.services);
    }
    for (int k = 1; k <= Answers::kCount; ++k) {
        const Control& field = context.window.answerField(k);
        const QString text = fieldTextOf(context.services.displayedLines(field));
        // The first character is the marker: a right "Berlin" is stored as "1Berlin", a wrong one
        // as "0Berlin".
        question.Antwort[k] = isMarkedRight(field)
                                  ? QStringLiteral("1") + text.left(kRightAnswerLength)
                                  : QStringLiteral("0") + text;
    }
}

}  // namespace

void StoreEditFields(DesignerContext& context, std::int32_t n) {
    Frage& question = context.questions.questionStore.at(n);
    const DesignerState& state = context.state;
    storeQuestionLines(context, question);
    storeAnswers(context, question);
    question.Min = kLadderAmounts.at(state.minIndex);
    // Without a Max selection 0 is stored, as happens when Min is the top amount.
    question.Max = state.maxIndex ? kLadderAmounts.at(*state.maxIndex) : 0;
    question.Nr = n;
    // The observer is optional and hears of the entry only once it is complete.
    if (context.observer) context.observer->fieldsWrittenBack(n);
}

}  // namespace designer
