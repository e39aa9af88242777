#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "designer/printed_sheet.h"

class QPagedPaintDevice;

namespace ui::qt {

// What the pages of any printed sheet are made of: the bands' texts and the rich-text blocks,
// each of which stays whole on one page.
struct SheetPages {
    QString title;    // top left of every page
    QString author;   // top right
    QString heading;  // bottom left, beside the page number
    std::vector<QString> blocks;
};

SheetPages pagesOf(const designer::PrintedSheet& sheet);

// Lays the pages out on A4 pages of the device and paints them; false when the device could
// not be painted on.
bool paintPages(const SheetPages& pages, QPagedPaintDevice& device);
// The pages as the bytes of a PDF document; throws platform::Error when it cannot be made.
QByteArray pagesPdf(const SheetPages& pages);
// Writes the PDF in place of fileName, whole or not at all; throws platform::Error with the
// message of a file that cannot be created.
void writePagesPdf(const SheetPages& pages, const QString& fileName);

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
