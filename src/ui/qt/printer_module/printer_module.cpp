// The printer module: Qt's printer dialog and printer, loaded only when a sheet is printed.
#include "ui/qt/printer_module/printer_module.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

extern "C" Q_DECL_EXPORT printer_module::PrintOutcome kwislaroPrintWithDialog(
    QWidget* parent, const QString& documentName,
    const std::function<bool(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return printer_module::PrintOutcome::Cancelled;
    return paint(printer) ? printer_module::PrintOutcome::Printed
                          : printer_module::PrintOutcome::PrinterFailed;
}

// The definition must match the type the program resolves it as.
[[maybe_unused]] static constexpr printer_module::PrintWithDialog kChecked =
    &kwislaroPrintWithDialog;
