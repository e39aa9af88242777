/*
 * Takes a snapshot of the edit fields and puts one back, without touching the question store. The
 * two functions mirror each other, so a member added to ShownFields needs a line in both.
 */
#include "designer/shown_fields.h"

#include "designer/answer_marking.h"
#include "designer/prize_lists.h"

namespace designer {

ShownFields readShownFields(const forms::Form2Controls& window, const DesignerState& state) {
    ShownFields fields;
    fields.questionText = window.Fragentext.text;
    for (int k = 1; k <= 4; ++k) {
        const platform::Control& answer = window.answerField(k);
        // Answer fields count from 1, the arrays from 0.
        fields.answerTexts[k - 1] = answer.text;
        fields.answerColours[k - 1] = answer.color;
    }
    // The range comes from the state and not from the lists, since the state is what
    // StoreEditFields writes back.
    fields.minIndex = state.minIndex;
    fields.maxIndex = state.maxIndex;
    fields.numberText = window.FragenPointer.text;
    return fields;
}

void showFields(const forms::Form2Controls& window, DesignerState& state,
                const ShownFields& fields) {
    window.Fragentext.text = fields.questionText;
    for (int k = 1; k <= 4; ++k) {
        platform::Control& answer = window.answerField(k);
        answer.text = fields.answerTexts[k - 1];
        answer.color = fields.answerColours[k - 1];
    }
    // State and lists are set together; otherwise the lists would show one range while another was
    // stored.
    state.minIndex = fields.minIndex;
    state.maxIndex = fields.maxIndex;
    selectListEntry(window.ComboBoxMin, fields.minIndex);
    selectListEntry(window.ComboBoxMax, fields.maxIndex);
    window.FragenPointer.text = fields.numberText;
}

}  // namespace designer
