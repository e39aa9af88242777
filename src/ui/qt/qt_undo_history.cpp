/*
 * Wraps each step in a command owned by the undo stack, which calls the step's undo and redo
 * functions as the user moves through the history.
 */
#include "ui/qt/qt_undo_history.h"

#include <QUndoCommand>

namespace ui::qt {

namespace {

class StepCommand : public QUndoCommand {
  public:
    // The base class is initialised first, so the text is read before the step is moved from.
    explicit StepCommand(platform::UndoStep step)
        : QUndoCommand(step.text), step_(std::move(step)) {}

    void undo() override { step_.undo(); }
    void redo() override {
        // QUndoStack::push calls redo at once; pushed_ lets only later calls through.
        if (pushed_) step_.redo();
        pushed_ = true;
    }

  private:
    platform::UndoStep step_;
    bool pushed_ = false;
};

}  // namespace

QtUndoHistory::QtUndoHistory() {
    // Qt accepts a limit only while the stack is empty, so it is set before any push.
    stack_.setUndoLimit(platform::kUndoLimit);
}

void QtUndoHistory::push(platform::UndoStep step) {
    stack_.push(new StepCommand(std::move(step)));
}

}  // namespace ui::qt
