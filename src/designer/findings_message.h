#pragma once

#include <QString>

#include "questions/check/finding.h"

namespace designer {

// The text of a message box followed by the findings, one a line with its line number, the
// first dozen of a long list; the text alone without findings.
QString withFindings(const QString& text, const questions::check::Findings& findings);

}  // namespace designer
