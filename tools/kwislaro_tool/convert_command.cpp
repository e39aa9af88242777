/*
 * Converts a question file from one exchange format to another. The command line becomes a
 * ConvertRequest, missing formats are settled from the file extensions, and the input is read
 * whole, imported into a question set, exported and saved. Each stage runs only if the one before
 * it succeeded, so the output path is not touched until the new content is complete in memory.
 * Findings of both import and export are printed on the way, and refusals go to err through one
 * helper.
 */
#include "convert_command.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "platform/atomic_writer.h"
#include "platform/errors.h"
#include "platform/save_target.h"
#include "questions/check/report_text.h"
#include "questions/exchange/exchange_formats.h"
#include "questions/exchange/exchange_question.h"

namespace {

using exchange::ExchangeFormat;
using questions::check::Finding;
using questions::check::Findings;

// kNothingConverted means the input was read but gave no usable set; kCannotConvert covers wrong
// arguments, an unreadable input and a failed save.
enum ExitCode { kConverted = 0, kNothingConverted = 1, kCannotConvert = 2 };

const QString kCommand = QStringLiteral("kwislaro-tool convert");

// A format left empty by the arguments is filled in by settleFormat before anything reads it.
struct ConvertRequest {
    QString inputPath;
    QString outputPath;
    std::optional<ExchangeFormat> from;
    std::optional<ExchangeFormat> to;
};

// Fills the request from the arguments, or says what is wrong with them.
std::optional<QString> parseArguments(const QStringList& arguments, ConvertRequest& request) {
    QStringList paths;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        QString value;
        const qsizetype equals = argument.indexOf(u'=');
        // Splits the form with an equals sign: "--from=gift" has it at index 6, which leaves
        // "--from" as argument and "gift" as value. A path such as "a=b.txt" does not start with
        // "--" and stays whole.
        if (argument.startsWith(u"--") && equals > 0) {
            value = argument.mid(equals + 1);
            argument.truncate(equals);
        } else if (argument == u"--from" || argument == u"--to") {
            if (i + 1 == arguments.size())
                return QStringLiteral("Nach %1 fehlt das Format.").arg(argument);
            // Steps over the format word, which would otherwise be collected as a path in the next
            // round.
            value = arguments[++i];
        }
        if (argument == u"--from" || argument == u"--to") {
            // Both spellings of the option meet here. If an option is given twice, the later
            // format replaces the earlier one.
            const std::optional<ExchangeFormat> format = exchange::formatNamed(value);
            if (!format) {
                return QStringLiteral(
                           "Unbekanntes Format „%1“; möglich sind txt, gift, xml und aiken.")
                    .arg(value);
            }
            (argument == u"--from" ? request.from : request.to) = format;
        } else if (argument.startsWith(u"--")) {
            return QStringLiteral("Unbekannte Option „%1“.").arg(argument);
        } else {
            paths << argument;
        }
    }
    if (paths.size() != 2) {
        return QStringLiteral(
            "Bitte genau eine Eingabe- und eine Ausgabedatei nennen: "
            "convert EIN AUS [--from FORMAT] [--to FORMAT].");
    }
    request.inputPath = paths[0];
    request.outputPath = paths[1];
    return std::nullopt;
}

// The format named, or the one the file's extension makes clear.
std::optional<QString> settleFormat(std::optional<ExchangeFormat>& format, const QString& path,
                                    const char* option) {
    // A format named on the command line wins; the extension is looked at only when none was
    // given.
    if (!format) format = exchange::formatOfFileName(path);
    if (format) return std::nullopt;
    return QStringLiteral(
               "Das Format von „%1“ ist an der Endung nicht zu erkennen; bitte %2 "
               "txt, gift, xml oder aiken angeben.")
        .arg(path, QLatin1String(option));
}

std::optional<QByteArray> readWholeFile(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll has no way to report a failure and may return just part of the data, so the error
    // state decides whether the bytes count.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

// Comparing absolute paths also works for an output that does not exist yet. Canonical paths
// resolve symbolic links, but they are empty for a missing file, so without the exists checks two
// different missing files would count as the same.
bool sameFile(const QString& first, const QString& second) {
    const QFileInfo a(first);
    const QFileInfo b(second);
    return a.absoluteFilePath() == b.absoluteFilePath() ||
           (a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath());
}

void printFindings(QTextStream& out, const QString& path, const Findings& findings) {
    for (const Finding& finding : findings) {
        out << (finding.line == 0 ? path : QStringLiteral("%1:%2").arg(path).arg(finding.line))
            << QStringLiteral(": ") << questions::check::severityWord(finding.severity)
            << QStringLiteral(": ");
        // Every finding of a question names it, even where its text alone does not.
        if (finding.section > 0 && !finding.text.startsWith(QLatin1String("Frage "))) {
            out << QStringLiteral("Frage %1: ").arg(finding.section);
        }
        out << finding.text << '\n';
    }
}

// Returns the exit code so that a caller can report and leave in one statement.
int refuse(QTextStream& err, const QString& text) {
    err << kCommand << QStringLiteral(": ") << text << '\n';
    return kCannotConvert;
}

}  // namespace

int runConvertCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    ConvertRequest request;
    if (const std::optional<QString> problem = parseArguments(arguments, request)) {
        return refuse(err, *problem);
    }
    if (const std::optional<QString> problem =
            settleFormat(request.from, request.inputPath, "--from")) {
        return refuse(err, *problem);
    }
    if (const std::optional<QString> problem =
            settleFormat(request.to, request.outputPath, "--to")) {
        return refuse(err, *problem);
    }
    // Must come before the save, which would replace the input with its own conversion.
    if (sameFile(request.inputPath, request.outputPath)) {
        return refuse(err, QStringLiteral("Eingabe und Ausgabe sind dieselbe Datei; sie bleibt, "
                                          "wie sie ist."));
    }
    const std::optional<QByteArray> bytes = readWholeFile(request.inputPath);
    if (!bytes) {
        return refuse(
            err, QStringLiteral("%1: Die Datei kann nicht gelesen werden.").arg(request.inputPath));
    }
    const exchange::ImportedQuestions imported = exchange::importQuestions(*request.from, *bytes);
    printFindings(out, request.inputPath, imported.findings);
    // One error in the import stops the whole conversion, even if other questions were read;
    // warnings alone do not. An output file from an earlier run stays as it was.
    if (questions::check::hasErrors(imported.findings) || imported.set.questions.empty()) {
        out << QStringLiteral("%1: Keine Frage übernommen; %2 wurde nicht geschrieben.\n")
                   .arg(request.inputPath, request.outputPath);
        return kNothingConverted;
    }
    // request.to holds a value here, since settleFormat returned no problem. Findings of the
    // export are listed under the output path and do not prevent the save.
    const exchange::ExportedQuestions exported =
        exchange::exportQuestions(*request.to, imported.set);
    printFindings(out, request.outputPath, exported.findings);
    // A SaveTargetError brings its own text for the user; an InputOutputError is replaced by a
    // general message with the output path. Both end with kCannotConvert, after the findings have
    // been printed.
    try {
        platform::saveFileAtomically(request.outputPath, exported.bytes);
    } catch (const platform::SaveTargetError& error) {
        return refuse(err, error.text());
    } catch (const platform::InputOutputError&) {
        return refuse(
            err,
            QStringLiteral("%1: Die Datei kann nicht geschrieben werden.").arg(request.outputPath));
    }
    // The questions the new file holds, not those read: a writer may leave some out.
    out << QStringLiteral("%1 aus %2 nach %3 umgewandelt (%4).\n")
               .arg(exchange::questionCountText(exported.written), request.inputPath,
                    request.outputPath,
                    questions::check::countsText(imported.findings + exported.findings));
    return kConverted;
}
