/*
 * Fills, shows and hides a small hint made of a frame, a text and a button. To show it, the
 * question file is read from disk again and checked, and the first finding of error severity
 * becomes the first line of the caption. When the check yields no such finding, the text handed in
 * by the caller takes its place. Showing and hiding share one helper, so the three controls change
 * together.
 */
#include "designer/faulty_file_hint.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "questions/check/question_file_check.h"
#include "questions/check/report_text.h"

namespace designer {

namespace {

using questions::check::Finding;
using questions::check::Severity;

// The first fault of the file as Prüfen lists it, or nothing when the file cannot be read.
std::optional<QString> firstFault(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const questions::check::CheckReport report =
        questions::check::checkQuestionFile(file.readAll());
    // Warnings listed ahead of the first error are skipped; a report with warnings alone counts as
    // no fault.
    const auto fault = std::find_if(report.findings.begin(), report.findings.end(),
                                    [](const Finding& f) { return f.severity == Severity::error; });
    if (fault == report.findings.end()) return std::nullopt;
    return questions::check::findingLine(*fault);
}

void setShown(const forms::FaultyFileHint& hint, bool shown) {
    for (platform::Control* part :
         {&hint.faultyFileFrame, &hint.faultyFileHint, &hint.faultyFileCheck}) {
        // Written only on a real change, so hiding a hidden hint touches no control.
        if (part->visible != shown) part->visible = shown;
    }
}

}  // namespace

void showFaultyFileHint(DesignerContext& context, const QString& readerText) {
    const QString fileName = context.questions.questionFileName;
    const forms::FaultyFileHint& hint = context.window.faultyFile;
    // Both values go in with one arg call, so a "%2" inside the fault's text is not taken for a
    // placeholder.
    hint.faultyFileHint.caption =
        QStringLiteral(
            "%1\r\nDas Spiel liest „%2“ nur bis zu diesem Fehler. „Prüfen“ nennt "
            "jeden Fehler mit seiner Zeile.")
            .arg(firstFault(fileName).value_or(readerText), QFileInfo(fileName).fileName());
    setShown(hint, true);
}

void hideFaultyFileHint(const forms::Form2Controls& window) {
    setShown(window.faultyFile, false);
}

}  // namespace designer
