#include "designer/edit_recorder.h"

#include "designer/answer_marking.h"
#include "designer/edit_fields.h"
#include "designer/normalise_answer_field.h"

namespace designer {

namespace {

CutBufferState cutBufferOf(const QuestionData& questions) {
    return {questions.cutBuffer, questions.cutPosition};
}

// The fields as a write-back would leave them: each answer field tidied, so that tidying a
// question nobody touched is no edit.
ShownFields tidiedFields(const DesignerContext& context) {
    ShownFields fields = readShownFields(context.window, context.state);
    for (int k = 1; k <= Answers::kCount; ++k) {
        platform::Control field = context.window.answerField(k);
        NormaliseAnswerField(field, context.services);
        fields.answerTexts[k - 1] = field.text;
    }
    return fields;
}

// The same characters in memory, as many of them, in every text: the same texts.
bool sharesTexts(const Frage& a, const Frage& b) {
    const auto shared = [](const QString& x, const QString& y) {
        return x.constData() == y.constData() && x.size() == y.size();
    };
    bool texts = shared(a.FZ1, b.FZ1) && shared(a.FZ2, b.FZ2) && shared(a.FZ3, b.FZ3);
    for (int k = 1; texts && k <= Answers::kCount; ++k) texts = shared(a.Antwort[k], b.Antwort[k]);
    return texts;
}

// Most entries are untouched copies of the kept ones, sharing their texts: those are told
// apart without comparing a character.
bool sameEntry(const Frage& a, const Frage& b) {
    return sharesTexts(a, b) ? statusOf(a) == statusOf(b) : a == b;
}

// A number typed into the number field edits no question.
bool sameQuestionFields(ShownFields a, const ShownFields& b) {
    a.numberText = b.numberText;
    return a == b;
}

}  // namespace

EditRecorder::EditRecorder() : store_(std::make_unique<QuestionTable>()) {}

EditRecorder::~EditRecorder() = default;

void EditRecorder::takeStore(const DesignerContext& context) {
    *store_ = context.questions.questionStore;
    count_ = context.questions.questionCount;
    cut_ = cutBufferOf(context.questions);
}

void EditRecorder::startFrom(const DesignerContext& context) {
    takeStore(context);
    noteView(context);
    noteLoaded(context);
}

void EditRecorder::noteLoaded(const DesignerContext& context) {
    loaded_ = tidiedFields(context);
}

void EditRecorder::noteHandled(const DesignerContext& context) {
    const QuestionTable& store = context.questions.questionStore;
    for (int position = 1; position <= QuestionTable::kSize; ++position) {
        // A section neither side has reached is the same in both, and stays undecoded.
        if (store.sharesPendingWith(*store_, position)) continue;
        const Frage& now = store.at(position);
        Frage& kept = store_->at(position);
        // Equal but decoded apart: the kept entry shares the store's texts from now on.
        if (!sharesTexts(now, kept) || statusOf(now) != statusOf(kept)) kept = now;
    }
    count_ = context.questions.questionCount;
    cut_ = cutBufferOf(context.questions);
    noteView(context);
}

void EditRecorder::noteView(const DesignerContext& context) {
    shown_ = context.state.currentNumber;
    fields_ = readShownFields(context.window, context.state);
}

std::optional<EditStep> EditRecorder::takeStep(const DesignerContext& context, const QString& text,
                                               StepScope scope) {
    const QuestionData& questions = context.questions;
    EditStep step;
    step.text = text;
    for (int position = 1; position <= QuestionTable::kSize; ++position) {
        if (questions.questionStore.sharesPendingWith(*store_, position)) continue;
        const Frage& now = questions.questionStore.at(position);
        Frage& before = store_->at(position);
        if (sameEntry(now, before)) continue;
        step.entries.push_back({position, before, now});
        before = now;
    }
    step.countBefore = count_;
    step.countAfter = questions.questionCount;
    const CutBufferState cutNow = cutBufferOf(questions);
    if (cutNow != cut_) {
        step.cutBefore = cut_;
        step.cutAfter = cutNow;
    }
    step.shownBefore = shown_;
    step.fieldsBefore = fields_;
    count_ = step.countAfter;
    cut_ = cutNow;
    noteView(context);
    step.shownAfter = shown_;
    step.fieldsAfter = fields_;

    const bool storeChanged =
        !step.entries.empty() || step.countBefore != step.countAfter || step.cutAfter;
    const bool fieldsChanged = step.fieldsBefore != step.fieldsAfter;
    if (storeChanged || (scope == StepScope::StoreOrFields && fieldsChanged)) return step;
    return std::nullopt;
}

bool EditRecorder::shownQuestionEdited(const DesignerContext& context) const {
    return !sameQuestionFields(tidiedFields(context), loaded_);
}

bool EditRecorder::typedSinceLastHandler(const DesignerContext& context) const {
    return !sameQuestionFields(readShownFields(context.window, context.state), fields_);
}

// The store is put back before ShowQuestion, which loads the fields from it, and the copy is taken
// last; otherwise the next takeStep would report the undone changes as new ones. For a step that
// raised the count from 12 to 13, undo sets 12 and redo 13.
void EditRecorder::apply(DesignerContext& context, const EditStep& step, bool undo) {
    QuestionData& questions = context.questions;
    for (const EntryChange& change : step.entries) {
        questions.questionStore.at(change.position) = undo ? change.before : change.after;
    }
    questions.questionCount = undo ? step.countBefore : step.countAfter;
    if (const auto& cut = undo ? step.cutBefore : step.cutAfter) {
        questions.cutBuffer = cut->buffer;
        questions.cutPosition = cut->position;
    }
    // Loading notes the entry's own fields; the step's may hold edits not written back.
    ShowQuestion(context, undo ? step.shownBefore : step.shownAfter);
    noteLoaded(context);
    showFields(context.window, context.state, undo ? step.fieldsBefore : step.fieldsAfter);
    takeStore(context);
    noteView(context);
}

}  // namespace designer
