#pragma once

#include "questions/check/finding.h"
#include "questions/question_data.h"

// What the spreadsheet and version-5 exports cannot carry as the store holds it, one warning
// per text, with the question's number and the line of the written file: an answer longer
// than the 200 characters both write, and in the spreadsheet file (Windows-1252) every
// character written as "?". The version-5 file carries every character. charactersReplaced:
// whether the written spreadsheet file holds such a "?"; without one, only the questions with
// a cut answer are searched for them.
questions::check::Findings spreadsheetExportFindings(const QuestionData& data,
                                                     bool charactersReplaced);
questions::check::Findings version5ExportFindings(const QuestionData& data);
