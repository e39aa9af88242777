/*
 * Fills the designer's fields from one entry of the store: numbers, question lines, prize range,
 * answers, file name and distribution. ShowQuestion also makes the entry the current one, while
 * LoadEditFields alone leaves the current number as it is. Loading is not purely reading, since
 * the prize range step can correct amounts in the entry itself.
 */
#include <algorithm>

#include "designer/answer_marking.h"
#include "designer/distribution.h"
#include "designer/edit_fields.h"
#include "designer/field_lines.h"
#include "designer/prize_lists.h"
#include "program/ladder_amounts.h"
#include "questions/question_text.h"

namespace designer {

namespace {

using platform::Control;
using Window = forms::Form2Controls;

// Amounts beyond the ladder that older files use for the top amount.
constexpr std::int32_t kOversizedTop = 2000000;
// Used both as a list index and as an index into kLadderAmounts, so the list and the ladder must
// end at the same amount.
constexpr int kTopIndex = kMinListEntries - 1;
constexpr qsizetype kShownAnswerLength = 254;

void showNumbers(const Window& window, std::int32_t count, std::int32_t n) {
    window.FragenZahlAnz.text = QString::number(count);
    // Every step control starts from the question shown; the fast ones range over the file,
    // and over entry 1 alone while the file is empty.
    const int fastMax = std::max(count, 1);
    for (Control* spin :
         {&window.UpDownFragen, &window.UpDown_Fragen_10, &window.UpDown_Fragen_100}) {
        spin->spinPosition = n;
    }
    for (Control* fast : {&window.UpDown_Fragen_10, &window.UpDown_Fragen_100}) {
        fast->spinMax = fastMax;
    }
    for (Control* field :
         {&window.FragenPointer, &window.FragenPointer10, &window.FragenPointer100}) {
        field->text = QString::number(n);
    }
}

// The question is the store's own entry, not a copy: an amount of 2000000 is replaced there by the
// ladder's top amount, and a later save writes the corrected value.
void showPrizeRange(const Window& window, DesignerState& state, Frage& question) {
    state.minIndex = ladderIndexOf(question.Min);
    state.maxIndex = ladderIndexOf(question.Max);
    if (question.Max == kOversizedTop) {
        state.maxIndex = kTopIndex;
        question.Max = kLadderAmounts[kTopIndex];
    }
    if (question.Min == kOversizedTop) {
        state.minIndex = kTopIndex;
        question.Min = kLadderAmounts[kTopIndex];
    }
    selectListEntry(window.ComboBoxMin, state.minIndex);
    // The Max list has no entry for the top amount and then shows no selection.
    selectListEntry(window.ComboBoxMax, state.maxIndex);
}

void showAnswers(const Window& window, const Frage& question) {
    // Needed first, because the loop colours right answers only; a field coloured for the previous
    // question would otherwise keep its colour.
    ResetAnswerColours(window);
    for (int k = 1; k <= Answers::kCount; ++k) {
        Control& field = window.answerField(k);
        const QString& answer = question.Antwort[k];
        // The first character is the mark and is not shown: "1Berlin" appears as "Berlin" in the
        // right answer's colour. An empty answer gives an empty, uncoloured field.
        field.text = TabsToLineBreaks(answer.mid(1, kShownAnswerLength));
        if (answer.startsWith(u'1')) field.color = kRightAnswerColour;
    }
}

}  // namespace

void LoadEditFields(DesignerContext& context, std::int32_t n) {
    QuestionData& questions = context.questions;
    const Window& window = context.window;
    Frage& question = questions.questionStore.at(n);

    showNumbers(window, questions.questionCount, n);
    window.Fragentext.text = fieldTextOf({question.FZ1, question.FZ2, question.FZ3});
    showPrizeRange(window, context.state, question);
    showAnswers(window, question);
    window.E_DateiName.text = questions.questionFileName;
    UpdateDistribution(questions, window);
    // Told last, when the fields are filled; the observer is optional.
    if (context.observer) context.observer->fieldsLoaded();
}

void ShowQuestion(DesignerContext& context, std::int32_t n) {
    // Set before loading, so the number is already the new one when the observer is told.
    context.state.currentNumber = n;
    LoadEditFields(context, n);
}

}  // namespace designer
