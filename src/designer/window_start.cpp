/*
 * Brings the designer window into its first state in two parts. prepareWindow clears the answer
 * fields, resets the range and fills the price lists; openWindow sets position and size, fills in
 * author and title and shows question 1.
 */
#include "designer/window_start.h"

#include "designer/answer_marking.h"
#include "designer/edit_fields.h"
#include "designer/prize_lists.h"

namespace designer {

namespace {

// Where the designer opens: 817 × 650 pixels outside, at the top left of the screen.
constexpr int kOpenedLeft = 1;
constexpr int kOpenedTop = 1;
// The client area is the inside of the window, 16 pixels narrower and 59 lower than the outside
// size above.
constexpr int kOpenedClientWidth = 801;
constexpr int kOpenedClientHeight = 591;

}  // namespace

void prepareWindow(DesignerContext& context) {
    const forms::Form2Controls& form = context.window;
    for (int k = 1; k <= Answers::kCount; ++k) form.answerField(k).text.clear();
    context.state.minIndex = 0;
    context.state.maxIndex = 0;
    context.questions.questionStore.changeEveryRecord([](Frage& question) {
        for (QString& answer : question.Antwort) {
            // A stored answer begins with its marker, so an empty one becomes "0": not right, and
            // without text. Answers that already hold something stay as they are.
            if (answer.isEmpty()) answer = QStringLiteral("0");
        }
    });
    form.ComboBoxMin.items = prizeListTexts(kMinListEntries);
    // One entry shorter than the Min list, which is why takeChosenMin clears Max for the top
    // amount.
    form.ComboBoxMax.items = prizeListTexts(kMaxListEntries);
}

void openWindow(DesignerContext& context) {
    const forms::Form2Controls& form = context.window;
    form.form.left = kOpenedLeft;
    form.form.top = kOpenedTop;
    form.form.clientWidth = kOpenedClientWidth;
    form.form.clientHeight = kOpenedClientHeight;
    const QuestionData& questions = context.questions;
    form.E_AutorZeile.text = questions.author;
    form.E_TitelZeile.text = questions.topic;
    // Entry 1 exists in the store even when the file has no questions yet.
    ShowQuestion(context, 1);
}

}  // namespace designer
