/*
 * Keeps undo steps in a list with an index as the current place: steps before it are done, steps
 * from it on can be redone. The saved place is an index into the same list, so whatever drops
 * steps must adjust both.
 */
#include "platform/undo_history.h"

namespace platform {

void ListUndoHistory::push(UndoStep step) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(index_), steps_.end());
    // A saved place beyond the index lay among the steps just dropped and can no longer be
    // reached.
    if (clean_ && *clean_ > index_) clean_.reset();
    steps_.push_back(std::move(step));
    ++index_;
    if (steps_.size() > std::size_t(kUndoLimit)) {
        steps_.erase(steps_.begin());
        --index_;
        // Every place moves down by one with the oldest step gone; a saved place of 0 came before
        // that step and is lost.
        if (clean_) clean_ = *clean_ > 0 ? std::optional<std::size_t>(*clean_ - 1) : std::nullopt;
    }
}

void ListUndoHistory::undo() {
    if (!canUndo()) return;
    --index_;
    steps_[index_].undo();
}

void ListUndoHistory::redo() {
    if (!canRedo()) return;
    steps_[index_].redo();
    ++index_;
}

QString ListUndoHistory::undoText() const {
    return canUndo() ? steps_[index_ - 1].text : QString();
}

QString ListUndoHistory::redoText() const {
    return canRedo() ? steps_[index_].text : QString();
}

void ListUndoHistory::clear() {
    steps_.clear();
    index_ = 0;
    clean_ = 0;
}

}  // namespace platform
