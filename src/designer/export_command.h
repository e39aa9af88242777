#pragma once

#include <QByteArray>
#include <QString>

#include "forms/form2_design.h"
#include "platform/control.h"
#include "program/texts.h"
#include "questions/check/finding.h"
#include "questions/question_data.h"

namespace designer {

// The kind the designer's export button offers and the file its last export wrote.
struct ExportState {
    // False: the version-5 rich-text file; true: the spreadsheet file.
    bool exportToSpreadsheet = false;
    QString exportFileName;
    // The last rich-text document's buffer, written into again by the next export.
    QByteArray documentRoom;
};

// The file an export of the given kind writes: the question file's name without its last four
// characters (its extension), with ".csv" or ".rtf".
QString exportFileNameFor(const QString& questionFileName, bool toSpreadsheet);

// Rich_export pressed with any mouse button: the right one switches the kind; every press
// shows the current kind in the caption.
void exportButtonPressed(ExportState& state, const Texts& texts,
                         const forms::Form2Controls& designer, const platform::MouseEvent& press);

// Rich_export clicked: exports the store of the current kind next to the question file,
// through the designer's ExportMemo (spreadsheet) or Exporttext (version 5) field. The old
// file stays whole when the new one cannot be written; platform::InputOutputError then tells
// which file could not be created. Returns what the file lacks: first the texts the reader cut
// when the question file was opened, then what it could not carry as the store holds it
// (answers cut, characters the spreadsheet's code page lacks).
questions::check::Findings exportButtonClicked(ExportState& state, const QuestionData& questions,
                                               const forms::Form2Controls& designer);
// The message after an export whose file could not carry everything.
QString exportFindingsMessage(const QString& fileName, const questions::check::Findings& findings);

}  // namespace designer
