#pragma once

#include "questions/check/finding.h"
#include "questions/question_data.h"

// What the spreadsheet and version-5 exports cannot carry as the store holds it, one warning
// per text, with the question's number and the line of the written file: an answer longer
// than the 200 characters both write, and in the spreadsheet file (Windows-1252) every
// character written as "?". The version-5 file carries every character.
questions::check::Findings spreadsheetExportFindings(const QuestionData& data);
questions::check::Findings version5ExportFindings(const QuestionData& data);
