#include "check_command.h"

#include <QFile>
#include <QFileInfo>

#include "questions/check/question_file_check.h"
#include "questions/check/report_text.h"

namespace {

using namespace questions::check;

enum ExitCode { kClean = 0, kErrorsFound = 1, kUnreadable = 2 };

std::optional<QByteArray> readWholeFile(const QString& path, QString& reason) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists()) {
        reason = QStringLiteral("nicht gefunden");
    } else if (info.isDir()) {
        reason = QStringLiteral("ist ein Ordner");
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("kein Zugriff");
    } else {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) return bytes;
        reason = QStringLiteral("Lesefehler");
    }
    return std::nullopt;
}

// A finding of the whole file has no line to name.
QString location(const QString& path, const Finding& finding) {
    return finding.line == 0 ? path : QStringLiteral("%1:%2").arg(path).arg(finding.line);
}

}  // namespace

int runCheckCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.isEmpty()) {
        err << QStringLiteral("kwislaro-tool check: Bitte mindestens eine Fragendatei nennen.\n");
        return kUnreadable;
    }
    int exitCode = kClean;
    Findings all;
    int unreadable = 0;
    for (const QString& path : arguments) {
        QString reason;
        const std::optional<QByteArray> bytes = readWholeFile(path, reason);
        if (!bytes) {
            err << QStringLiteral("%1: Die Datei kann nicht gelesen werden (%2).\n")
                       .arg(path, reason);
            ++unreadable;
            exitCode = kUnreadable;
            continue;
        }
        const CheckReport report = checkQuestionFile(*bytes);
        for (const Finding& finding : report.findings) {
            out << location(path, finding) << QStringLiteral(": ") << severityWord(finding.severity)
                << QStringLiteral(": ") << finding.text << '\n';
        }
        out << path << QStringLiteral(": ") << countsText(report.findings)
            << QStringLiteral(" (%1).\n").arg(platform::encodingName(report.encoding));
        for (const QString& line : supplyLines(report)) out << QStringLiteral("  ") << line << '\n';
        if (hasErrors(report.findings) && exitCode == kClean) exitCode = kErrorsFound;
        all += report.findings;
    }
    if (arguments.size() > 1) {
        out << QStringLiteral("Zusammen: %1 Dateien geprüft, %2")
                   .arg(arguments.size())
                   .arg(countsText(all));
        if (unreadable > 0) out << QStringLiteral(", %1 nicht lesbar").arg(unreadable);
        out << QStringLiteral(".\n");
    }
    return exitCode;
}
