/*
 * Connects the designer's commands and fields to an undo history. recorder_ holds the state the
 * last step ended with; takeStep turns the difference from it into an EditStep, and push stores
 * that as a pair of undo and redo actions. Since a step takes in whatever changed since the last
 * one, pending typing is recorded before a field change or an undo. startClean sets the starting
 * point that later steps and the check for unsaved changes compare with.
 */
#include "designer/edit_history.h"

#include <memory>

namespace designer {

EditHistory::EditHistory(std::function<DesignerContext()> context) : context_(std::move(context)) {}

QString editStepText(std::int32_t n) {
    return QStringLiteral("Frage %1 bearbeiten").arg(n);
}

void EditHistory::noteFileLines() {
    const auto context = context_();
    savedTitle_ = context.window.E_TitelZeile.text;
    savedAuthor_ = context.window.E_AutorZeile.text;
}

void EditHistory::startClean() {
    history_->clear();
    recorder_.startFrom(context_());
    noteFileLines();
}

void EditHistory::markSaved() {
    history_->setClean();
    noteFileLines();
}

void EditHistory::handled() {
    recorder_.noteHandled(context_());
}

void EditHistory::push(std::optional<EditStep> step) {
    if (!step) return;
    // Both actions share one copy of the step. They also capture this, so the EditHistory must
    // outlive the actions it pushed.
    auto shared = std::make_shared<const EditStep>(std::move(*step));
    auto apply = [this, shared](bool undo) {
        applying_ = true;
        auto context = context_();
        recorder_.apply(context, *shared, undo);
        applying_ = false;
    };
    history_->push({shared->text, [apply] { apply(true); }, [apply] { apply(false); }});
}

void EditHistory::storeStep(const std::function<void()>& command,
                            const std::function<QString()>& text,
                            const std::function<bool()>& isStep) {
    const auto record = [&] {
        // The condition and the text are evaluated after the command has run, so both can depend
        // on its outcome.
        if (!isStep || isStep()) push(recorder_.takeStep(context_(), text(), StepScope::Store));
    };
    try {
        command();
    } catch (...) {
        // What the command changed before it failed becomes a step too, so it can be undone; the
        // exception then goes on to the caller.
        record();
        throw;
    }
    record();
}

void EditHistory::recordTyping() {
    const auto context = context_();
    if (!recorder_.typedSinceLastHandler(context)) return;
    push(recorder_.takeStep(context, editStepText(context.state.currentNumber),
                            StepScope::StoreOrFields));
}

void EditHistory::fieldStep(const std::function<void()>& change, const QString& text) {
    // Recorded first, or the typing would end up in the step of this change and be undone with it.
    recordTyping();
    change();
    push(recorder_.takeStep(context_(), text, StepScope::StoreOrFields));
}

void EditHistory::undo() {
    // Typing since the last step is the first thing taken back.
    recordTyping();
    history_->undo();
}

void EditHistory::redo() {
    if (canRedo()) history_->redo();
}

bool EditHistory::canRedo() const {
    return history_->canRedo() && !recorder_.typedSinceLastHandler(context_());
}

bool EditHistory::hasUnsavedChanges() const {
    const auto context = context_();
    // The history knows only the steps pushed to it, so edits still in the fields and the two file
    // lines are compared separately.
    return !history_->isClean() || recorder_.shownQuestionEdited(context) ||
           context.window.E_TitelZeile.text != savedTitle_ ||
           context.window.E_AutorZeile.text != savedAuthor_;
}

void EditHistory::fieldsLoaded() {
    if (!applying_) recorder_.noteLoaded(context_());
}

void EditHistory::fieldsWrittenBack(std::int32_t n) {
    if (applying_) return;
    const auto context = context_();
    // A write-back that only tidies a question nobody edited is no step of its own; what it
    // changes goes with the command that wrote it back.
    if (!recorder_.shownQuestionEdited(context)) return;
    push(recorder_.takeStep(context, editStepText(n), StepScope::Store));
    // The fields just written back become the loaded state, so the same edit no longer counts as
    // unsaved typing.
    recorder_.noteLoaded(context);
}

}  // namespace designer
