#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "designer/designer_context.h"
#include "designer/edit_step.h"

namespace designer {

// What makes a step: a change to the store (its count and the cut buffer included), or also
// a change of the shown fields alone (a prize list, a letter, typing not yet written back).
enum class StepScope { Store, StoreOrFields };

// Keeps the designer's state as the last step left it, and makes a step of whatever changed
// since: the undo history is a list of such steps. It also knows the fields as the shown
// question was last loaded, to tell the user's edits from the tidying of a write-back.
class EditRecorder {
  public:
    EditRecorder();
    ~EditRecorder();
    EditRecorder(const EditRecorder&) = delete;
    EditRecorder& operator=(const EditRecorder&) = delete;

    // The present state becomes the one the next step starts from, with nothing edited.
    void startFrom(const DesignerContext& context);
    // The fields show the entry afresh.
    void noteLoaded(const DesignerContext& context);
    // A handler of the window ran: what it changed without making a step of it (a move that
    // tidies the question it leaves), the question shown and its fields are what the next step
    // starts from. Typing between two handlers is not noted.
    void noteHandled(const DesignerContext& context);

    // A step from the last one to the present state, nothing when the scope did not change.
    std::optional<EditStep> takeStep(const DesignerContext& context, const QString& text,
                                     StepScope scope);

    // The fields differ from the question as it was loaded: the user's edits since.
    bool shownQuestionEdited(const DesignerContext& context) const;
    // Typed into the fields since the last handler.
    bool typedSinceLastHandler(const DesignerContext& context) const;

    // Puts the state before the step (undo) or after it (redo) back: the entries, the count,
    // the cut buffer, and the question shown with its fields as they were.
    void apply(DesignerContext& context, const EditStep& step, bool undo);

  private:
    void takeStore(const DesignerContext& context);
    void noteView(const DesignerContext& context);

    std::unique_ptr<QuestionTable> store_;
    std::int32_t count_ = 0;
    CutBufferState cut_;
    std::int32_t shown_ = 1;
    ShownFields fields_;
    ShownFields loaded_;
};

}  // namespace designer
