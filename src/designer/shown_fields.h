#pragma once

#include <QString>
#include <array>
#include <optional>

#include "designer/designer_state.h"
#include "platform/control.h"
#include "platform/form.h"

namespace designer {

// The question shown as the user left it in the fields, written back or not: its text, its
// answers and their marking, the prize range and the number field.
struct ShownFields {
    QString questionText;
    std::array<QString, 4> answerTexts;
    std::array<platform::Rgb, 4> answerColours{};
    int minIndex = 0;
    std::optional<int> maxIndex;
    QString numberText;

    bool operator==(const ShownFields&) const = default;
};

ShownFields readShownFields(const platform::Form& window, const DesignerState& state);
// Puts the fields back as they were read, the two lists' selections included.
void showFields(platform::Form& window, DesignerState& state, const ShownFields& fields);

}  // namespace designer
