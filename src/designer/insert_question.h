#pragma once

#include "designer/designer_context.h"

namespace designer {

// "Frage einfügen": the question cut last goes in before the entry whose number stands in
// FragenPointer, and the filled questions from there on move back by one. With repeat (Shift
// held) it stays in the buffer for the next insertion. Nothing happens while the store's last
// entry is filled. A number field without a whole number throws the conversion error once the
// fields are written back; a number outside the store counts as its nearest end.
void insertQuestion(DesignerContext& context, bool repeat);

}  // namespace designer
