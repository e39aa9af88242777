#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "questions/check/question_file_check.h"

namespace questions::check {

// Where a finding is, for a teacher: "Zeile 47 (Frage 5)", "Datei" for the whole file.
QString findingPlace(const Finding& finding);
// "Zeile 47 (Frage 5): Fehler: Die Antwort …", one line of a findings list.
QString findingLine(const Finding& finding);

// An amount as a German reader writes it: "125.000".
QString amountText(std::int32_t amount);

// "2 Fehler, 1 Warnung"
QString countsText(const Findings& findings);
// The ladder and the games the file lasts, a few lines for under the findings.
QStringList supplyLines(const CheckReport& report);

}  // namespace questions::check
