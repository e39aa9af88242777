#pragma once

#include "designer/designer_state.h"
#include "designer/edit_observer.h"
#include "forms/form2_design.h"
#include "platform/services.h"
#include "questions/question_data.h"

namespace designer {

// What the designer's operations work on: the shared question data, the designer's own state
// and its window, and the services that tell how its fields wrap their lines.
struct DesignerContext {
    platform::Services& services;
    QuestionData& questions;
    DesignerState& state;
    const forms::Form2Controls& window;
    // Nothing where no undo history follows the designer (most tests).
    EditObserver* observer = nullptr;
};

}  // namespace designer
