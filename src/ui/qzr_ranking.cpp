#include "shell/ranking_screen.h"
#include "ui/qzr.h"

void TForm1::bindRankingHandlers() {
    form[QStringLiteral("rankingItem")].onClick = [this] { showRanking(); };
    form[QStringLiteral("rankingPrintItem")].onClick = [this] { printRanking(); };
    form[QStringLiteral("rankingPdfItem")].onClick = [this] { rankingPdf(); };
}

void TForm1::showRanking() {
    showRankingScreen(form, program_.texts, program_.questions.topic);
}

void TForm1::printRanking() {
    if (!tableOutput_) return;
    tableOutput_->print(windowRanking(form, program_.texts, program_.questions.topic));
}

void TForm1::rankingPdf() {
    if (!tableOutput_) return;
    platform::FileDialogOptions options;
    options.title = form[QStringLiteral("rankingPdfItem")].caption;
    options.fileName = QStringLiteral("Bestenliste.pdf");
    options.defaultExtension = QStringLiteral("pdf");
    options.filters = {{QStringLiteral("PDF-Dokumente"), QStringLiteral("*.pdf")}};
    const std::optional<QString> chosen = program_.services.saveFileDialog(options);
    if (!chosen) return;
    tableOutput_->writePdf(windowRanking(form, program_.texts, program_.questions.topic), *chosen);
}
