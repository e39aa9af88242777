#pragma once

#include <QString>
#include <optional>

#include "questions/question_data.h"

namespace test_support {

// Question values read by name: "questionCount", "remainingCount", "cutPosition".
std::optional<QString> questionVariable(const QuestionData& data, const QString& name);

// A field of a store entry as text: FZ1 FZ2 FZ3 Min Max Nr Antwort1..Antwort4, and Used as
// "true"/"false". Nothing for a position outside 1..10000 or an unknown field.
std::optional<QString> storeFieldText(const QuestionData& data, int position, const QString& field);

}  // namespace test_support
