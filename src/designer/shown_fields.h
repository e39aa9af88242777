#pragma once

#include <QString>
#include <array>
#include <optional>

#include "designer/designer_state.h"
#include "forms/form2_design.h"
#include "platform/control.h"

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

ShownFields readShownFields(const forms::Form2Controls& window, const DesignerState& state);
// Puts the fields back as they were read, the two lists' selections included.
void showFields(const forms::Form2Controls& window, DesignerState& state,
                const ShownFields& fields);

}  // namespace designer
