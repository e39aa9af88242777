/*
 * Checks question files and prints the findings as text lines for a shell or script. The arguments
 * are first spread into a list of files; each file is then read, checked and reported before the
 * next one is opened. Findings and counts go to out, unreadable files are named on err, and one
 * unreadable file does not stop the run.
 */
#include "check_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/errors.h"
#include "questions/check/question_file_check.h"
#include "questions/check/report_text.h"
#include "questions/question_file_bytes.h"

namespace {

using namespace questions::check;

// The codes rank across a run: a file with errors raises kClean only, while an unreadable file
// sets kUnreadable at once, so readable files after it cannot lower the result.
enum ExitCode { kClean = 0, kErrorsFound = 1, kUnreadable = 2 };

// Sets reason in exactly the cases where it returns nothing. The caller depends on this, because
// it tells an unreadable file by a non-empty reason and not by the report.
std::optional<QByteArray> readWholeFile(const QString& path, QString& reason) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists()) {
        reason = QStringLiteral("nicht gefunden");
    } else if (info.isDir()) {
        // filesToCheck passes a folder on only when it found no *.txt in it, hence this wording.
        reason = QStringLiteral("ein Ordner ohne Fragendateien *.txt");
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("kein Zugriff");
    } else if (std::optional<QByteArray> bytes = readQuestionFileBytes(file)) {
        return bytes;
    } else {
        reason = QStringLiteral("Lesefehler");
    }
    return std::nullopt;
}

// A file the game refuses for its size is checked no further: what the game says is the
// report.
CheckReport checkedFile(const QString& path, QString& reason) {
    try {
        const std::optional<QByteArray> bytes = readWholeFile(path, reason);
        if (!bytes) return {};
        return checkQuestionFile(*bytes);
    } catch (const platform::Error& refusal) {
        // reason is still empty here, so the refusal is printed and counted as a normal report,
        // not as an unreadable file.
        return refusedFileReport(refusal.text());
    }
}

// A folder stands for the question files in it, so a teacher can check a whole folder.
QStringList filesToCheck(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments) {
        if (!QFileInfo(argument).isDir()) {
            files << argument;
            continue;
        }
        const QDir folder(argument);
        // Subfolders are not searched. Sorting without regard to case keeps the reports in a
        // predictable order.
        const QStringList names =
            folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (names.isEmpty()) files << argument;  // reported as a folder without question files
        for (const QString& name : names) files << folder.filePath(name);
    }
    return files;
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
    const QStringList files = filesToCheck(arguments);
    int exitCode = kClean;
    Findings all;
    int unreadable = 0;
    for (const QString& path : files) {
        QString reason;
        const CheckReport report = checkedFile(path, reason);
        if (!reason.isEmpty()) {
            err << QStringLiteral("%1: Die Datei kann nicht gelesen werden (%2).\n")
                       .arg(path, reason);
            ++unreadable;
            exitCode = kUnreadable;
            continue;
        }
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
    // files is the list after folders were spread: one folder holding three question files gets a
    // total line, one file named alone does not.
    if (files.size() > 1) {
        out << QStringLiteral("Zusammen: %1 Dateien geprüft, %2")
                   .arg(files.size())
                   .arg(countsText(all));
        if (unreadable > 0) out << QStringLiteral(", %1 nicht lesbar").arg(unreadable);
        out << QStringLiteral(".\n");
    }
    return exitCode;
}
