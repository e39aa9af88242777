/*
 * Shows the ranking on screen, prints it or writes it as a PDF, using the window's controls, the
 * texts and the current topic.
 */
#include "shell/ranking_screen.h"
#include "ui/qzr.h"

void TForm1::bindRankingHandlers() {
    controls.rankingItem.onClick = [this] { showRanking(); };
    controls.rankingPrintItem.onClick = [this] { printRanking(); };
    controls.rankingPdfItem.onClick = [this] { rankingPdf(); };
}

void TForm1::showRanking() {
    showRankingScreen(controls, program_.texts, program_.questions.topic);
}

void TForm1::printRanking() {
    // Without a table output the command ends quietly, before any ranking is built.
    if (!tableOutput_) return;
    tableOutput_->print(windowRanking(controls, program_.texts, program_.questions.topic));
}

void TForm1::rankingPdf() {
    if (!tableOutput_) return;
    platform::FileDialogOptions options;
    options.title = controls.rankingPdfItem.caption;
    options.fileName = QStringLiteral("Bestenliste.pdf");
    options.defaultExtension = QStringLiteral("pdf");
    options.filters = {{QStringLiteral("PDF-Dokumente"), QStringLiteral("*.pdf")}};
    const std::optional<QString> chosen = program_.services.saveFileDialog(options);
    // A cancelled dialog ends the command with nothing written. The ranking is put together after
    // the dialog, from what the controls hold then.
    if (!chosen) return;
    tableOutput_->writePdf(windowRanking(controls, program_.texts, program_.questions.topic),
                           *chosen);
}
