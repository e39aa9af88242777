/*
 * Imports question files of other formats into the store and exports the store to them. An import
 * reads the whole file and settles its format before the store is touched, then appends the
 * questions behind the last one and shows the result. An export copies the entries into a set,
 * converts it and writes the file in one go. Both end with a message that lists the findings,
 * unless an import hands the file back to its caller or an export's write fails with an exception.
 */
#include "designer/learning_platform_exchange.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "designer/file_commands.h"
#include "designer/file_dialogs.h"
#include "designer/findings_message.h"
#include "designer/opened_file_cuts.h"
#include "platform/atomic_writer.h"
#include "platform/errors.h"
#include "questions/exchange/exchange_question.h"

namespace designer {

namespace {

using exchange::ExchangeFormat;
using questions::check::Finding;
using questions::check::Findings;

struct FormatFile {
    QString description;
    QString pattern;
    QString nameEnding;
};

FormatFile formatFile(ExchangeFormat format) {
    switch (format) {
        case ExchangeFormat::gift:
            return {QStringLiteral("GIFT der Lernplattform"), QStringLiteral("*.gift"),
                    QStringLiteral(".gift")};
        case ExchangeFormat::learningPlatformXml:
            return {QStringLiteral("XML der Lernplattform"), QStringLiteral("*.xml"),
                    QStringLiteral(".xml")};
        case ExchangeFormat::aiken:
        case ExchangeFormat::questionFile:
            break;
    }
    // The longer ending keeps the proposal apart from the question file, which may end in .txt as
    // well: "fragen.txt" gives "fragen-aiken.txt".
    return {QStringLiteral("Aiken der Lernplattform"), QStringLiteral("*.txt"),
            QStringLiteral("-aiken.txt")};
}

std::optional<QByteArray> fileContent(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Absolute paths also compare names of files not yet there. Canonical paths find one file behind
// two names, such as a link, but are empty for a missing file; without the exists tests two
// missing files would count as the same.
bool sameFile(const QString& first, const QString& second) {
    const QFileInfo a(first);
    const QFileInfo b(second);
    return a.absoluteFilePath() == b.absoluteFilePath() ||
           (a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath());
}

}  // namespace

bool importLearningPlatformFile(DesignerContext& context, const QString& fileName) {
    const std::optional<QByteArray> bytes = fileContent(fileName);
    if (!bytes) return false;
    const ExchangeFormat format = exchange::formatForImport(fileName, *bytes);
    if (format == ExchangeFormat::questionFile) return false;
    exchange::ImportedQuestions imported = exchange::importQuestions(format, *bytes);
    // One error rejects the whole file with the store unchanged. The result is still true, because
    // the file was recognised and the user told, so the caller need not try its own import. Lesser
    // findings go into the closing message.
    if (questions::check::hasErrors(imported.findings)) {
        context.services.showMessage(withFindings(
            QStringLiteral("Aus %1 wurde nichts importiert.").arg(QFileInfo(fileName).fileName()),
            imported.findings));
        return true;
    }
    QuestionData& questions = context.questions;
    // Clamped so that the positions written below stay within 1 to kSize whatever the count holds.
    std::int32_t position = std::clamp(questions.questionCount, 0, QuestionTable::kSize);
    std::size_t taken = 0;
    for (Frage& question : imported.set.questions) {
        // With kSize at 10000, a count of 9998 and 5 imported questions, entries 9999 and 10000
        // are filled, taken is 2, and the limit message follows.
        if (position == QuestionTable::kSize) break;
        question.Nr = ++position;
        // Moving a question out leaves the set's size as it was, so the comparison with taken
        // further down still holds.
        questions.questionStore.at(position) = std::move(question);
        ++taken;
    }
    // Must be set before the call below, which picks the question to show by this count.
    questions.questionCount = position;
    showImportedQuestions(context);
    QString text = QStringLiteral("%1 aus %2 importiert.")
                       .arg(exchange::questionCountText(static_cast<qsizetype>(taken)),
                            QFileInfo(fileName).fileName());
    if (taken < imported.set.questions.size())
        text += QStringLiteral("\r\n") + importLimitMessage();
    context.services.showMessage(withFindings(text, imported.findings));
    return true;
}

platform::FileDialogOptions learningPlatformSaveDialog(ExchangeFormat format,
                                                       const QString& questionFileName) {
    const FormatFile file = formatFile(format);
    const QString questionFile =
        questionFileName.isEmpty() ? QStringLiteral("fragen.txt") : questionFileName;
    // Without a separator both searches give -1 and the name starts at 0.
    const qsizetype nameStart =
        std::max(questionFile.lastIndexOf(u'/'), questionFile.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = questionFile.lastIndexOf(u'.');
    platform::FileDialogOptions options;
    // Only a dot inside the name itself starts an extension: in "a.b/fragen" the name starts at 4
    // and the dot is at 1, so nothing is cut off.
    options.fileName = (dot > nameStart ? questionFile.left(dot) : questionFile) + file.nameEnding;
    // Drops the "*." of the pattern: "*.gift" gives "gift".
    options.defaultExtension = file.pattern.mid(2);
    options.filters = {{file.description, file.pattern},
                       {QStringLiteral("alle Dateien"), QStringLiteral("*.*")}};
    return options;
}

void exportForLearningPlatform(DesignerContext& context, ExchangeFormat format,
                               const QString& chosen) {
    // The extension is added before the comparison, so the name tested is the very name written.
    const QString fileName = withDefaultExtension(chosen, formatFile(format).pattern.mid(2));
    if (sameFile(fileName, context.questions.questionFileName)) {
        context.services.showMessage(
            QStringLiteral("%1 ist die bearbeitete Fragendatei; sie wird nicht überschrieben. "
                           "Bitte einen anderen Namen wählen.")
                .arg(QFileInfo(fileName).fileName()));
        return;
    }
    const QuestionData& questions = context.questions;
    exchange::QuestionSet set{questions.topic, questions.author, {}};
    const int last = std::clamp(questions.questionCount, 0, QuestionTable::kSize);
    set.questions.reserve(static_cast<std::size_t>(last));
    for (int position = 1; position <= last; ++position) {
        set.questions.push_back(questions.questionStore.at(position));
    }
    exchange::ExportedQuestions exported = exchange::exportQuestions(format, set);
    // What the store lost when the file was opened is missing from the export as well.
    exported.findings = cutsOfOpenedFile(questions.questionFileName) + exported.findings;
    try {
        platform::saveFileAtomically(fileName, exported.bytes);
    } catch (const platform::InputOutputError&) {
        // Thrown on under a message that names the file; the success message below is then
        // skipped.
        throw platform::InputOutputError(
            QStringLiteral("Datei %1 kann nicht erstellt werden").arg(fileName));
    }
    context.services.showMessage(withFindings(
        QStringLiteral("%1 nach %2 geschrieben.")
            .arg(exchange::questionCountText(exported.written), QFileInfo(fileName).fileName()),
        exported.findings));
}

}  // namespace designer
