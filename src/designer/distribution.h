#pragma once

#include <QString>
#include <cstdint>

#include "forms/form2_design.h"
#include "questions/question_data.h"

namespace designer {

// One row of the question distribution: the amount padded to six characters, " €: ", the
// count padded to three, a blank and one "*" per question ("  2000 €:   7 *******").
QString distributionRow(std::int32_t amount, int count);

// Rows 0 to 14 of ComboBoxFVerteilung: for each of the first fifteen ladder amounts, how many
// questions of the file have a prize range that covers it. Used flags play no part.
void UpdateDistribution(const QuestionData& questions, const forms::Form2Controls& window);

}  // namespace designer
