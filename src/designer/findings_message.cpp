/*
 * Appends a shortened list of findings to a message, with an empty line between the two.
 */
#include "designer/findings_message.h"

#include <QStringList>

namespace designer {

namespace {

constexpr qsizetype kListedFindings = 12;

QString findingsText(const questions::check::Findings& findings) {
    QStringList lines;
    for (const questions::check::Finding& finding : findings) {
        // Of 15 findings, 12 are listed and "3 weitere" follows; with exactly 12 the loop ends
        // before this test can add a line.
        if (lines.size() == kListedFindings) {
            lines << QStringLiteral("… und %1 weitere.").arg(findings.size() - kListedFindings);
            break;
        }
        // The text is filled in last, so a "%1" inside it stays as it is.
        lines << (finding.line > 0
                      ? QStringLiteral("Zeile %1: %2").arg(finding.line).arg(finding.text)
                      : finding.text);
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

QString withFindings(const QString& text, const questions::check::Findings& findings) {
    return findings.isEmpty() ? text : text + QStringLiteral("\r\n\r\n") + findingsText(findings);
}

}  // namespace designer
