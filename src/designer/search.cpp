/*
 * Searches the questions with a single command that has two roles, told apart by whether the
 * search field is visible. A hidden field is opened; a visible one starts a scan forward through
 * the file. Between clicks, searchFromStart remembers whether the next scan begins at the top.
 */
#include "designer/search.h"

#include <algorithm>

#include "designer/edit_fields.h"
#include "designer/search_match.h"
#include "designer/upper_case_german.h"
#include "platform/keyboard_focus.h"

namespace designer {

namespace {

using platform::Control;

void openSearchField(Control& field, DesignerState& state) {
    field.text = QStringLiteral("Bitte_den_Suchbegriff_eingeben");
    field.visible = true;
    platform::giveFocus(field);
    state.searchFromStart = true;
}

void searchOn(DesignerContext& context, Control& field) {
    DesignerState& state = context.state;
    const QuestionData& questions = context.questions;
    // Written back first, so that the scan sees the latest edits of the question shown.
    StoreEditFields(context, state.currentNumber);
    const QString term = UpperCaseGerman(field.text);
    // The loop begins one after from: 0 leads to question 1, and with question 7 shown the scan
    // starts at 8, so a repeated click gets past the present hit.
    const std::int32_t from = state.searchFromStart ? 0 : state.currentNumber;
    state.searchFromStart = false;
    const std::int32_t last = std::min(questions.questionCount, QuestionTable::kSize);
    for (std::int32_t j = std::max(from, 0) + 1; j <= last; ++j) {
        if (questionContains(questions.questionStore.at(j), term)) {
            ShowQuestion(context, j);
            return;
        }
    }
    // Hiding the field also makes the next click open it again, which sets searchFromStart anew.
    field.visible = false;
}

}  // namespace

void searchClick(DesignerContext& context) {
    Control& field = context.window.SuchBegriffE;
    if (field.visible) {
        searchOn(context, field);
    } else {
        openSearchField(field, context.state);
    }
}

}  // namespace designer
