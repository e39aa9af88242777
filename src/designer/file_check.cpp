/*
 * Checks the saved question file and turns the report into a list dialog, from which the user can
 * jump to a question. The file is read from disk, so edits still in the store or the fields do not
 * count. A refusal thrown while reading becomes a report of its own and takes the same way through
 * the dialog. The row picked leads back to a finding by its index, and the finding's section gives
 * the question to show.
 */
#include "designer/file_check.h"

#include <QFile>
#include <QFileInfo>

#include "designer/edit_fields.h"
#include "platform/errors.h"
#include "questions/check/question_file_check.h"
#include "questions/check/report_text.h"
#include "questions/question_file_bytes.h"
#include "questions/question_table.h"

namespace designer {

namespace {

using namespace questions::check;

platform::ListDialogOptions findingsList(const QString& fileName, const CheckReport& report) {
    platform::ListDialogOptions list;
    list.title = QStringLiteral("Prüfen");
    list.heading = QStringLiteral("%1 in „%2“ (%3, so wie die Datei gespeichert ist).")
                       .arg(countsText(report.findings), QFileInfo(fileName).fileName(),
                            platform::encodingName(report.encoding));
    if (report.gameReportsError) {
        list.heading += QStringLiteral(
            " Das Spiel lädt diese Datei nur bis zum ersten Fehler; was danach kommt, fehlt auch "
            "hier im Designer. Solche Zeilen lassen sich in einem Texteditor verbessern.");
    }
    // Without findings the list still gets one row, but no mark and no pick caption.
    if (report.findings.isEmpty()) {
        list.rows << QStringLiteral(
            "Keine Fehler und keine Warnungen: Die Datei spielt sich so, wie "
            "sie aussieht.");
    } else {
        list.heading += QStringLiteral(" Ein Doppelklick zeigt die Frage.");
        list.pickCaption = QStringLiteral("Frage zeigen");
    }
    // One row for each finding, in the report's order: the caller uses the picked row as an index
    // into the findings.
    for (const Finding& finding : report.findings) {
        list.rows << findingLine(finding);
        list.marks.push_back(finding.severity == Severity::error
                                 ? platform::ListDialogOptions::Mark::error
                                 : platform::ListDialogOptions::Mark::warning);
    }
    list.footer = supplyLines(report);
    return list;
}

// A file the game refuses for its size is checked no further: the refusal is the report.
CheckReport checkedFile(QFile& file) {
    try {
        const std::optional<QByteArray> bytes = readQuestionFileBytes(file);
        // Missing bytes are checked like an empty file, so there is a report in this case too.
        return checkQuestionFile(bytes.value_or(QByteArray()));
    } catch (const platform::Error& refusal) {
        return refusedFileReport(refusal.text());
    }
}

}  // namespace

void checkQuestionFileOnDisk(DesignerContext& context) {
    const QString fileName = context.questions.questionFileName;
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        context.services.showMessage(
            fileName.isEmpty()
                ? QStringLiteral("Geprüft wird die gespeicherte Fragendatei; bitte erst eine Datei "
                                 "öffnen oder speichern.")
                : QStringLiteral("Die Fragendatei „%1“ kann nicht gelesen werden.").arg(fileName));
        return;
    }
    const CheckReport report = checkedFile(file);
    const std::optional<int> row = context.services.listDialog(findingsList(fileName, report));
    // Also catches the row of a report without findings: row 0 is picked, the size is 0, and
    // nothing is looked up.
    if (!row || *row < 0 || *row >= report.findings.size()) return;
    const int section = report.findings[*row].section;
    // A finding whose section is no entry of the store has no question to show.
    if (!QuestionTable::contains(section)) return;
    // The edits must reach the store first, under the old current number: ShowQuestion changes
    // that number and fills the fields anew, and unsaved input would be lost.
    StoreEditFields(context, context.state.currentNumber);
    ShowQuestion(context, section);
}

}  // namespace designer
