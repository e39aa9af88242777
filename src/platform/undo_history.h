#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// One step that has been done already: how to take it back and how to do it again.
struct UndoStep {
    QString text;
    std::function<void()> undo;
    std::function<void()> redo;
};

// The undo history of a window: the steps done, the place in them, and the place at which the
// window's document was last saved (clean). The real program keeps it in Qt's undo stack;
// scenarios and tests use the plain list below, which follows the same rules.
class UndoHistory {
  public:
    virtual ~UndoHistory() = default;

    // The step is done already; pushing it drops the steps that were undone before.
    virtual void push(UndoStep step) = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual QString undoText() const = 0;
    virtual QString redoText() const = 0;
    // Clean: the place in the history is the one last marked saved.
    virtual bool isClean() const = 0;
    virtual void setClean() = 0;
    // No steps, and clean.
    virtual void clear() = 0;
};

// How many steps a history keeps before it forgets the oldest.
inline constexpr int kUndoLimit = 200;

class ListUndoHistory : public UndoHistory {
  public:
    void push(UndoStep step) override;
    void undo() override;
    void redo() override;
    bool canUndo() const override { return index_ > 0; }
    bool canRedo() const override { return index_ < steps_.size(); }
    QString undoText() const override;
    QString redoText() const override;
    bool isClean() const override { return clean_ == index_; }
    void setClean() override { clean_ = index_; }
    void clear() override;

  private:
    std::vector<UndoStep> steps_;
    std::size_t index_ = 0;
    // Nothing once the saved place has been dropped from the history.
    std::optional<std::size_t> clean_ = 0;
};

}  // namespace platform
