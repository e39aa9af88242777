#pragma once

#include <QStringView>

#include "questions/question.h"

namespace designer {

// Whether a term, already in UpperCaseGerman capitals, stands within one of the question's
// three lines or within one of its four answers as stored (marker and line breaks
// included). A piece spanning two question lines does not count, and an empty term stands
// nowhere.
bool questionContains(const Frage& question, QStringView upperTerm);

}  // namespace designer
