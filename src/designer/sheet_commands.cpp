/*
 * Prepares the question sheet for paper or PDF. One function gathers the contents from the store
 * and the window, the other sets up the save dialog with a proposed name; printing and writing are
 * left to SheetOutput.
 */
#include "designer/sheet_commands.h"

#include <QDir>
#include <QFileInfo>

#include "designer/edit_fields.h"

namespace designer {

PrintedSheet designerSheet(DesignerContext& context, const SheetChoice& choice) {
    const std::int32_t n = context.state.currentNumber;
    StoreEditFields(context, n);
    // Storing can shorten texts, so the fields are loaded again and agree with what the sheet is
    // built from.
    LoadEditFields(context, n);
    SheetOptions options;
    options.kind = choice.kind;
    options.range = choice.range;
    options.title = context.window.E_TitelZeile.text;
    options.author = context.window.E_AutorZeile.text;
    return buildPrintedSheet(context.questions, options);
}

platform::FileDialogOptions sheetPdfDialog(const QString& questionFileName, SheetKind kind) {
    const QFileInfo file(questionFileName);
    const QString suffix = kind == SheetKind::AnswerKey ? QStringLiteral("Loesungsblatt")
                                                        : QStringLiteral("Fragebogen");
    // Only the last extension is dropped: quiz.v2.txt as an answer key gives
    // quiz.v2-Loesungsblatt.pdf. A name without a base falls back to "Fragen".
    const QString base =
        file.completeBaseName().isEmpty() ? QStringLiteral("Fragen") : file.completeBaseName();
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Als PDF speichern");
    const QString name = base + QLatin1Char('-') + suffix + QLatin1Char('.') + kPdfExtension;
    // Without a question file there is no folder to propose, so the bare name is offered;
    // otherwise it is a full path in the file's folder.
    options.fileName = questionFileName.isEmpty() ? name : file.absoluteDir().filePath(name);
    options.defaultExtension = kPdfExtension;
    options.filters = {{QStringLiteral("PDF-Dokumente"), QStringLiteral("*.pdf")},
                       {QStringLiteral("Alle Dateien"), QStringLiteral("*.*")}};
    return options;
}

}  // namespace designer
