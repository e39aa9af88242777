#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "designer/shown_fields.h"
#include "questions/question.h"
#include "questions/question_data.h"

namespace designer {

struct EntryChange {
    std::int32_t position = 0;
    Frage before;
    Frage after;
};

struct CutBufferState {
    std::array<Frage, QuestionData::kCutBufferSlots> buffer;
    std::int32_t position = 1;

    bool operator==(const CutBufferState&) const = default;
};

// One undoable step of the designer: the entries it changed, the count, the cut buffer when it
// changed, and the question shown with its fields before and after.
struct EditStep {
    QString text;
    std::vector<EntryChange> entries;
    std::int32_t countBefore = 0;
    std::int32_t countAfter = 0;
    std::optional<CutBufferState> cutBefore;
    std::optional<CutBufferState> cutAfter;
    std::int32_t shownBefore = 1;
    std::int32_t shownAfter = 1;
    ShownFields fieldsBefore;
    ShownFields fieldsAfter;
};

}  // namespace designer
