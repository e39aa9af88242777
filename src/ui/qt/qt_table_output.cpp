/*
 * Turns a table into pages and sends them to a printer the user picks or straight into a PDF file.
 */
#include "ui/qt/qt_table_output.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/errors.h"
#include "ui/qt/print/sheet_painter.h"
#include "ui/qt/print/table_blocks.h"

namespace ui::qt {

// The pages are laid out only after the dialog is accepted; a cancel returns without an error, a
// failed painting throws.
void QtTableOutput::print(const platform::TableScreen& table) {
    if (beforeModal) beforeModal();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(table.title);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return;
    if (!paintPages(tablePages(table), printer)) {
        throw platform::Error(QStringLiteral("Der Drucker konnte nicht angesprochen werden."));
    }
}

void QtTableOutput::writePdf(const platform::TableScreen& table, const QString& fileName) {
    writePagesPdf(tablePages(table), fileName);
}

}  // namespace ui::qt
