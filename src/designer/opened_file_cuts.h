#pragma once

#include <QString>

#include "questions/check/finding.h"

namespace designer {

// What the reader cut when the question file was opened, as the file lies on disk: an export
// carries only what is left, so it names those cuts too. Nothing when the file is unreadable.
questions::check::Findings cutsOfOpenedFile(const QString& questionFileName);

}  // namespace designer
