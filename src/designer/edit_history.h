#pragma once

#include <QString>
#include <functional>

#include "designer/designer_context.h"
#include "designer/edit_recorder.h"
#include "platform/undo_history.h"

namespace designer {

// The designer's undo and redo: every change to the store is one step of the window's undo
// history, and the history's clean place says whether anything is unsaved.
class EditHistory : public EditObserver {
  public:
    explicit EditHistory(std::function<DesignerContext()> context);

    // The real program keeps the steps in Qt's undo stack; without it, in a plain list.
    void useHistory(platform::UndoHistory& history) { history_ = &history; }

    // The designer opened, or a file was read: no steps, and nothing unsaved.
    void startClean();
    // The store reached its file.
    void markSaved();

    // After every handler of the window.
    void handled();
    // A command that may change the store (cut, insert, delete, import, growing the file): a
    // step named when it is done, also when the command fails half-way; with a condition,
    // only when it holds afterwards.
    void storeStep(const std::function<void()>& command, const std::function<QString()>& text,
                   const std::function<bool()>& isStep = {});
    // A change of the shown fields alone (the prize lists, the letters); typing before it is a
    // step of its own.
    void fieldStep(const std::function<void()>& change, const QString& text);

    void undo();
    void redo();
    bool canUndo() const { return history_->canUndo(); }
    // Typing since the last step begins a new history, in which nothing is left to redo.
    bool canRedo() const;
    QString undoText() const { return history_->undoText(); }
    QString redoText() const { return history_->redoText(); }

    // Steps since the last save, edits of the shown question not written back, or a title or
    // author line that differs from the file's.
    bool hasUnsavedChanges() const;

    void fieldsLoaded() override;
    void fieldsWrittenBack(std::int32_t n) override;

  private:
    void push(std::optional<EditStep> step);
    void recordTyping();
    void noteFileLines();

    std::function<DesignerContext()> context_;
    EditRecorder recorder_;
    platform::ListUndoHistory ownHistory_;
    platform::UndoHistory* history_ = &ownHistory_;
    // While a step is applied, its loading and the fields' write-backs make no steps.
    bool applying_ = false;
    // The title and author lines as the file was opened or last saved.
    QString savedTitle_;
    QString savedAuthor_;
};

// "Frage 12 bearbeiten", the step of a written-back edit.
QString editStepText(std::int32_t n);

}  // namespace designer
