/*
 * Builds the printable pages of a table screen as two HTML blocks, the heading and the whole
 * table, for the sheet painter to lay out. Because the painter keeps a block on one page, a table
 * taller than the page body is shrunk instead of continuing on the next.
 */
#include "ui/qt/print/table_blocks.h"

#include <QStringList>

namespace ui::qt {

namespace {

// The first three rows, places 1 to 3 in a ranked table, are set in bold.
constexpr int kBoldRows = 3;
// Place, name, amount, date: the widths of the columns, and which are right-aligned.
const char* const kWidths[] = {"10%", "45%", "22%", "23%"};
const bool kRightAligned[] = {true, false, true, false};

// Cells beyond the four columns are dropped, and a shorter list gives a shorter row. The text is
// escaped so that a name containing "<" or "&" prints as written.
QString cellsOf(const QStringList& cells, const char* tag, bool bold) {
    QString html;
    for (int i = 0; i < cells.size() && i < static_cast<int>(std::size(kWidths)); ++i) {
        const QString text = cells[i].toHtmlEscaped();
        html += QStringLiteral("<%1 width=\"%2\" align=\"%3\">%4</%1>")
                    .arg(QLatin1String(tag), QLatin1String(kWidths[i]),
                         kRightAligned[i] ? QStringLiteral("right") : QStringLiteral("left"),
                         bold ? QStringLiteral("<b>%1</b>").arg(text) : text);
    }
    return html;
}

}  // namespace

SheetPages tablePages(const platform::TableScreen& table) {
    SheetPages pages;
    pages.title = table.title;
    pages.author = table.subtitle;
    pages.heading = table.title;
    QString heading = QStringLiteral("<p style=\"font-size:20pt; font-weight:bold;\">%1</p>")
                          .arg(table.title.toHtmlEscaped());
    if (!table.subtitle.isEmpty()) {
        heading += QStringLiteral("<p>%1</p>").arg(table.subtitle.toHtmlEscaped());
    }
    pages.blocks.push_back(heading);

    QString rows = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\" "
        "style=\"border-collapse:collapse;\">");
    rows += QStringLiteral("<tr bgcolor=\"#dde3f2\">") + cellsOf(table.headings, "th", true) +
            QStringLiteral("</tr>");
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // Shades every second row, starting with the second, as the index counts from 0.
        const QString shade = i % 2 == 1 ? QStringLiteral(" bgcolor=\"#f3f5fb\"") : QString();
        rows += QStringLiteral("<tr%1>").arg(shade) +
                cellsOf(table.rows[i], "td", static_cast<int>(i) < kBoldRows) +
                QStringLiteral("</tr>");
    }
    rows += QStringLiteral("</table>");
    pages.blocks.push_back(rows);
    return pages;
}

}  // namespace ui::qt
