#pragma once

#include <QByteArray>
#include <QString>

#include "designer/printed_sheet.h"

class QPagedPaintDevice;

namespace ui::qt {

// Lays the sheet out on A4 pages of the device and paints it: title and author at the top of
// every page, the page number at the bottom, no question split across two pages. The device
// gets its page size and margins here. False when the device could not be painted on.
bool paintSheet(const designer::PrintedSheet& sheet, QPagedPaintDevice& device);

// The sheet as the bytes of a PDF document.
QByteArray sheetPdf(const designer::PrintedSheet& sheet);

// Writes the PDF in place of fileName, whole or not at all; throws platform::Error with the
// message of a file that cannot be created.
void writeSheetPdf(const designer::PrintedSheet& sheet, const QString& fileName);

}  // namespace ui::qt
