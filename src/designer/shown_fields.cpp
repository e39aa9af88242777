/*
 * Takes a snapshot of the question being edited and can put it back later. Texts and colours come
 * from the controls, while the prize range comes from the designer state, so both sources have to
 * be read and restored together.
 */
#include "designer/shown_fields.h"

#include "designer/answer_marking.h"
#include "designer/prize_lists.h"

namespace designer {

namespace {

const QString kQuestionField = QStringLiteral("Fragentext");
const QString kNumberField = QStringLiteral("FragenPointer");

}  // namespace

ShownFields readShownFields(const platform::Form& window, const DesignerState& state) {
    ShownFields fields;
    fields.questionText = window.find(kQuestionField)->text;
    for (int k = 1; k <= 4; ++k) {
        const platform::Control& answer = *window.find(answerFieldName(k));
        fields.answerTexts[k - 1] = answer.text;
        fields.answerColours[k - 1] = answer.color;
    }
    fields.minIndex = state.minIndex;
    fields.maxIndex = state.maxIndex;
    fields.numberText = window.find(kNumberField)->text;
    return fields;
}

void showFields(platform::Form& window, DesignerState& state, const ShownFields& fields) {
    window[kQuestionField].text = fields.questionText;
    for (int k = 1; k <= 4; ++k) {
        platform::Control& answer = window[answerFieldName(k)];
        answer.text = fields.answerTexts[k - 1];
        answer.color = fields.answerColours[k - 1];
    }
    // StoreEditFields takes the prize range from the state and not from the lists, so setting the
    // selections alone would leave the old range to be stored.
    state.minIndex = fields.minIndex;
    state.maxIndex = fields.maxIndex;
    selectListEntry(window[QStringLiteral("ComboBoxMin")], fields.minIndex);
    selectListEntry(window[QStringLiteral("ComboBoxMax")], fields.maxIndex);
    window[kNumberField].text = fields.numberText;
}

}  // namespace designer
