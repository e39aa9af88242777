#include "designer/faulty_file_hint.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "designer/file_check.h"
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
    const auto fault = std::find_if(report.findings.begin(), report.findings.end(),
                                    [](const Finding& f) { return f.severity == Severity::error; });
    if (fault == report.findings.end()) return std::nullopt;
    return questions::check::findingLine(*fault);
}

}  // namespace

void offerCheckOfFaultyFile(DesignerContext& context, const QString& readerText) {
    const QString fileName = context.questions.questionFileName;
    QStringList lines{QStringLiteral("Das Spiel liest „%1“ nur bis zu diesem Fehler:")
                          .arg(QFileInfo(fileName).fileName())};
    lines << firstFault(fileName).value_or(readerText);
    lines << QString()
          << QStringLiteral(
                 "Der Designer zeigt nur die Fragen davor. „Prüfen“ nennt jeden Fehler "
                 "mit seiner Zeile; ein Doppelklick zeigt die Frage.")
          << QStringLiteral("Jetzt prüfen?");
    if (context.services.confirm(lines.join(QStringLiteral("\r\n")))) {
        checkQuestionFileOnDisk(context);
    }
}

}  // namespace designer
