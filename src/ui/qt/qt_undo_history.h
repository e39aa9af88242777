#pragma once

#include <QUndoStack>

#include "platform/undo_history.h"

namespace ui::qt {

// The designer's undo history in Qt's undo stack: each step a command whose first redo (the
// push) is skipped, since the step is done already when it is pushed.
class QtUndoHistory : public platform::UndoHistory {
  public:
    QtUndoHistory();

    void push(platform::UndoStep step) override;
    void undo() override { stack_.undo(); }
    void redo() override { stack_.redo(); }
    bool canUndo() const override { return stack_.canUndo(); }
    bool canRedo() const override { return stack_.canRedo(); }
    QString undoText() const override { return stack_.undoText(); }
    QString redoText() const override { return stack_.redoText(); }
    bool isClean() const override { return stack_.isClean(); }
    void setClean() override { stack_.setClean(); }
    void clear() override { stack_.clear(); }

    const QUndoStack& stack() const { return stack_; }

  private:
    QUndoStack stack_;
};

}  // namespace ui::qt
