/*
 * Lays out every block as its own text document, measured for the target device, spreads the
 * blocks over pages by their heights and paints them between a header and a footer band. The
 * functions taking a PrintedSheet convert it with pagesOf and hand over to their SheetPages
 * counterparts. For a PDF, the same painting goes to a writer on a memory buffer, and the finished
 * bytes are then saved in one step.
 */
#include "ui/qt/print/sheet_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "designer/sheet_pages.h"
#include "platform/atomic_writer.h"
#include "platform/errors.h"
#include "platform/save_target.h"
#include "ui/qt/print/sheet_blocks.h"

namespace ui::qt {

namespace {

constexpr double kMarginMillimetres = 18;
constexpr double kHeaderMillimetres = 10;  // band for title and author above the text
constexpr double kFooterMillimetres = 9;   // band for the page number below it
constexpr double kGapMillimetres = 4;      // between two blocks
constexpr int kPdfResolution = 300;
constexpr int kTextPoints = 11;
constexpr int kBandPoints = 8;
// The author gets 0.95 minus this share, so at least a twentieth of the width stays free between
// the two.
constexpr double kTitleShare = 0.6;  // of the header line, the rest for the author

const QString kFontFamily = QStringLiteral("Arial");
const QColor kBandColour(0x55, 0x55, 0x55);
const QColor kRuleColour(0xAA, 0xAA, 0xAA);

// Converts millimetres to device dots and divides the area inside the margins into header, body
// and footer. It reads the device's size once, so it must be built after the page layout is set.
// At 300 dpi, 10 mm are about 118 dots; A4 with these margins leaves 261 mm of height, of which
// the body gets 242.
class PageGeometry {
  public:
    explicit PageGeometry(const QPagedPaintDevice& device)
        : dotsPerMillimetre_(device.logicalDpiY() / 25.4),
          pageWidth_(device.width()),
          pageHeight_(device.height()) {}

    double millimetres(double mm) const { return mm * dotsPerMillimetre_; }
    // Zero because the painter's origin already lies inside the page margins.
    double contentLeft() const { return 0; }
    double contentWidth() const { return pageWidth_; }
    double bodyTop() const { return millimetres(kHeaderMillimetres); }
    double bodyHeight() const {
        return pageHeight_ - millimetres(kHeaderMillimetres) - millimetres(kFooterMillimetres);
    }
    double pageHeight() const { return pageHeight_; }

  private:
    double dotsPerMillimetre_;
    double pageWidth_;
    double pageHeight_;
};

// The paint device is set so that fonts are measured at its resolution; otherwise the heights
// would not match what is painted. The text width makes the lines wrap, so the height is only
// meaningful after it is set.
std::unique_ptr<QTextDocument> laidOutBlock(const QString& html, QPagedPaintDevice& device,
                                            double width) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(QFont(kFontFamily, kTextPoints));
    document->setDocumentMargin(0);
    document->setHtml(html);
    document->setTextWidth(width);
    return document;
}

// Page numbers count from 1 here. The header text ends 6 mm down and its rule lies at 7.5 mm,
// clear of the body at 10 mm. At the foot, the rule lies 6.5 mm and the text starts 5 mm above the
// edge, below the body's end at 9 mm.
void paintBands(QPainter& painter, const PageGeometry& page, const SheetPages& sheet,
                int pageNumber, int pages) {
    painter.save();
    QFont font(kFontFamily, kBandPoints);
    painter.setPen(kBandColour);
    const double width = page.contentWidth();
    const double headerText = page.millimetres(kHeaderMillimetres - 4);
    const QRectF header(0, 0, width, headerText);
    // A long title and author share the line without running into each other.
    font.setBold(true);
    painter.setFont(font);
    // The bold font must already be set on the painter, since its metrics decide where the title
    // is cut.
    painter.drawText(
        header, Qt::AlignLeft | Qt::AlignBottom,
        painter.fontMetrics().elidedText(sheet.title, Qt::ElideRight, int(width * kTitleShare)));
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(header, Qt::AlignRight | Qt::AlignBottom,
                     painter.fontMetrics().elidedText(sheet.author, Qt::ElideRight,
                                                      int(width * (0.95 - kTitleShare))));
    const double footerTop = page.pageHeight() - page.millimetres(kFooterMillimetres - 4);
    const QRectF footer(0, footerTop, width, page.pageHeight() - footerTop);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop, sheet.heading);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Seite %1 von %2").arg(pageNumber).arg(pages));
    painter.setPen(QPen(kRuleColour, page.millimetres(0.2)));
    const double headerRule = page.millimetres(kHeaderMillimetres - 2.5);
    painter.drawLine(QPointF(0, headerRule), QPointF(width, headerRule));
    const double footerRule = page.pageHeight() - page.millimetres(kFooterMillimetres - 2.5);
    painter.drawLine(QPointF(0, footerRule), QPointF(width, footerRule));
    painter.restore();
}

}  // namespace

SheetPages pagesOf(const designer::PrintedSheet& sheet) {
    return {sheet.title, sheet.author, sheet.heading, sheetBlocks(sheet)};
}

bool paintSheet(const designer::PrintedSheet& sheet, QPagedPaintDevice& device) {
    return paintPages(pagesOf(sheet), device);
}

bool paintPages(const SheetPages& sheet, QPagedPaintDevice& device) {
    // Must come before the painter begins, so that the first page and all measurements use this
    // size and these margins.
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const PageGeometry page(device);

    // All blocks are laid out before anything is painted, because the first page's footer already
    // names the total number of pages.
    std::vector<std::unique_ptr<QTextDocument>> blocks;
    std::vector<double> heights;
    for (const QString& html : sheet.blocks) {
        blocks.push_back(laidOutBlock(html, device, page.contentWidth()));
        heights.push_back(blocks.back()->size().height());
    }
    const double gap = page.millimetres(kGapMillimetres);
    // Holds one page index per block, counted from 0 and in the same order as blocks and heights.
    const std::vector<int> pageOfBlock =
        designer::distributeOnPages(heights, page.bodyHeight(), gap);
    const int pages = designer::pageCount(pageOfBlock);

    int shownPage = 0;
    double y = page.bodyTop();
    // The device starts with its first page open, so that page gets its bands without newPage,
    // even if there are no blocks.
    paintBands(painter, page, sheet, 1, pages);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // One page is opened per change of index, so the indexes must rise without gaps for the
        // printed number to match the real page.
        if (pageOfBlock[i] != shownPage) {
            device.newPage();
            shownPage = pageOfBlock[i];
            y = page.bodyTop();
            paintBands(painter, page, sheet, shownPage + 1, pages);
        } else if (i > 0) {
            // The gap only separates blocks sharing a page; the first block on a page starts right
            // at the top of the body.
            y += gap;
        }
        painter.save();
        painter.translate(page.contentLeft(), y);
        // A block taller than a page (which no question of three lines reaches) is shrunk to
        // it rather than cut.
        const double height = heights[i];
        if (height > page.bodyHeight()) {
            // Both directions shrink alike: a block of 484 mm on a body of 242 mm is drawn at half
            // its height and half its width.
            const double scale = page.bodyHeight() / height;
            painter.scale(scale, scale);
        }
        blocks[i]->drawContents(&painter);
        painter.restore();
        // Advances by the height actually painted, which for a shrunken block is the full body.
        y += std::min(height, page.bodyHeight());
    }
    // A failure while finishing the output is reported like one at the start.
    return painter.end();
}

QByteArray sheetPdf(const designer::PrintedSheet& sheet) {
    return pagesPdf(pagesOf(sheet));
}

QByteArray pagesPdf(const SheetPages& sheet) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in an inner scope so that it is gone before the bytes it wrote through
        // the buffer are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        // The title "Quiz" with the heading "Fragen" gives "Quiz – Fragen"; without a title the
        // heading stands alone.
        writer.setTitle(sheet.title.isEmpty()
                            ? sheet.heading
                            : sheet.title + QStringLiteral(" – ") + sheet.heading);
        writer.setCreator(QStringLiteral("Kwislaro"));
        if (!paintPages(sheet, writer)) {
            throw platform::Error(QStringLiteral("Das PDF-Dokument konnte nicht erstellt werden."));
        }
    }
    return bytes;
}

void writeSheetPdf(const designer::PrintedSheet& sheet, const QString& fileName) {
    writePagesPdf(pagesOf(sheet), fileName);
}

void writePagesPdf(const SheetPages& sheet, const QString& fileName) {
    // The whole document is made before the target is touched, so a failure in painting leaves an
    // existing file as it was and keeps its own message.
    const QByteArray pdf = pagesPdf(sheet);
    try {
        platform::saveFileAtomically(fileName, pdf);
    } catch (const platform::SaveTargetError&) {
        throw;  // already says what the target is and why nothing was written
    } catch (const platform::InputOutputError&) {
        throw platform::InputOutputError(
            QStringLiteral("Datei %1 kann nicht erstellt werden").arg(fileName));
    }
}

}  // namespace ui::qt
