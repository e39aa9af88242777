/*
 * Turns a sheet into a list of HTML fragments in reading order: heading, questions, then the
 * answer key cut into parts. Whether the sheet shows solutions decides between a line for name,
 * class and date in the heading and, in the questions, an origin line with the right answer
 * highlighted. Texts taken from the sheet are escaped before they enter the markup, so a character
 * such as < prints as itself.
 */
#include "ui/qt/print/sheet_blocks.h"

#include <QStringList>

namespace ui::qt {

namespace {

// Key entries per row and rows per block: a block of the key is small enough that the key
// of a long file runs on over the next pages.
constexpr int kKeyColumns = 8;
// With 8 columns this makes at most 80 entries per block.
constexpr int kKeyRowsPerBlock = 10;

const QString kRightBackground = QStringLiteral("#d8efd8");
const QString kRightLetterBackground = QStringLiteral("#2e6b30");
const QString kMutedColour = QStringLiteral("#555555");

// Lines were broken for the width of the game's fields; on paper they run on as one text.
QString escapedLines(const QStringList& lines) {
    // Trimming each line first leaves one space at each join: " Wer war " and " der Erste?" become
    // "Wer war der Erste?". Escaping comes last and covers the whole text.
    QStringList trimmed;
    for (const QString& line : lines) trimmed << line.trimmed();
    return trimmed.join(u' ').toHtmlEscaped();
}

QString headingBlock(const designer::PrintedSheet& sheet) {
    // A sheet without a title is headed by its heading, so the large first line is empty only if
    // both are.
    const QString title = sheet.title.isEmpty() ? sheet.heading : sheet.title;
    QStringList facts{sheet.heading};
    if (!sheet.rangeText.isEmpty()) facts << sheet.rangeText;
    facts << (sheet.questions.size() == 1
                  ? QStringLiteral("1 Frage")
                  : QStringLiteral("%1 Fragen").arg(sheet.questions.size()));
    QString html = QStringLiteral("<p style=\"font-size:17pt; font-weight:bold;\">%1</p>")
                       .arg(title.toHtmlEscaped());
    if (!sheet.author.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(sheet.author.toHtmlEscaped());
    }
    html += QStringLiteral("<p style=\"color:%1;\">%2</p>")
                .arg(kMutedColour, facts.join(QStringLiteral(" · ")).toHtmlEscaped());
    // The line to fill in by hand is for sheets given out unsolved; a solution sheet has no use
    // for it.
    if (!sheet.showsSolutions()) {
        html += QStringLiteral(
            "<p style=\"margin-top:10px;\">Name: ______________________________ &nbsp; "
            "Klasse: __________ &nbsp; Datum: ______________</p>");
    }
    return html;
}

// Returns two cells, letter and text, which take 5% and 45% of the width, so two answers fill a
// row. Marked and plain cells keep the same widths, and a highlighted answer does not shift its
// neighbours.
QString answerCells(const designer::SheetAnswer& answer, bool marked) {
    const QString text = escapedLines(answer.lines);
    if (!marked) {
        return QStringLiteral(
                   "<td width=\"5%\" valign=\"top\"><b>%1)</b></td>"
                   "<td width=\"45%\" valign=\"top\">%2</td>")
            .arg(answer.letter, text);
    }
    return QStringLiteral(
               "<td width=\"5%\" valign=\"top\" align=\"center\" bgcolor=\"%1\">"
               "<span style=\"color:#ffffff;\"><b>%2</b></span></td>"
               "<td width=\"45%\" valign=\"top\" bgcolor=\"%3\"><b>%4</b></td>")
        .arg(kRightLetterBackground, answer.letter, kRightBackground, text);
}

// Builds two tables in one block: number and question text, then the answers. The text is inserted
// after the number, as the last argument, so a "%1" within a question is not taken for a
// placeholder.
QString questionBlock(const designer::SheetQuestion& question, bool solutions) {
    QString html =
        QStringLiteral(
            "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr>"
            "<td width=\"7%\" valign=\"top\"><b>%1.</b></td><td valign=\"top\"><b>%2</b>")
            .arg(question.number)
            .arg(escapedLines(question.lines));
    // The number printed before the question is its place on the sheet; this line adds its
    // position in the file, which can differ.
    if (solutions) {
        html += QStringLiteral(
                    "<br><span style=\"font-size:8pt; color:%1;\">Frage %2 der "
                    "Datei · %3</span>")
                    .arg(kMutedColour)
                    .arg(question.position)
                    .arg(designer::prizeRangeText(question.min, question.max).toHtmlEscaped());
    }
    html += QStringLiteral("</td></tr></table>");
    html += QStringLiteral(
        "<table width=\"100%\" cellspacing=\"2\" cellpadding=\"3\" style=\"margin-left:30px;\">");
    for (int row = 0; row < 2; ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < 2; ++column) {
            // Answers run across, then down: indexes 0 and 1 in the first row, 2 and 3 in the
            // second. The question must therefore hold four answers.
            const designer::SheetAnswer& answer = question.answers[row * 2 + column];
            html += answerCells(answer, solutions && answer.right);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Renders the entries from first on, up to one block's worth. first must lie within the key, or
// the table has no rows.
QString keyBlock(const std::vector<designer::SheetKeyEntry>& key, std::size_t first,
                 bool withHeading) {
    QString html;
    if (withHeading) {
        html +=
            QStringLiteral("<p style=\"font-size:13pt; font-weight:bold;\">Lösungsschlüssel</p>");
    }
    html += QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
        "style=\"border-collapse:collapse; border-color:#999999;\">");
    // The last block may be short: with 100 entries and first = 80, end is 100 rather than 160,
    // giving rows that start at 80, 88 and 96.
    const std::size_t end =
        std::min(key.size(), first + std::size_t(kKeyColumns) * kKeyRowsPerBlock);
    for (std::size_t rowStart = first; rowStart < end; rowStart += kKeyColumns) {
        html += QStringLiteral("<tr>");
        for (std::size_t i = rowStart; i < rowStart + kKeyColumns; ++i) {
            if (i < end) {
                html += QStringLiteral("<td width=\"12%\">%1 &nbsp;<b>%2</b></td>")
                            .arg(key[i].number)
                            .arg(key[i].letters.toHtmlEscaped());
            } else {
                // Empty cells fill up the last row so that its columns line up with those above.
                // In the example above, the row from 96 has four entries and four of these.
                html += QStringLiteral("<td width=\"12%\"></td>");
            }
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

std::vector<QString> sheetBlocks(const designer::PrintedSheet& sheet) {
    std::vector<QString> blocks{headingBlock(sheet)};
    // The heading is still printed, so even an empty sheet yields a page with something on it.
    if (sheet.questions.empty()) {
        blocks.push_back(QStringLiteral("<p>Keine Fragen zum Drucken.</p>"));
    }
    for (const designer::SheetQuestion& question : sheet.questions) {
        blocks.push_back(questionBlock(question, sheet.showsSolutions()));
    }
    const std::size_t perBlock = std::size_t(kKeyColumns) * kKeyRowsPerBlock;
    // Only the part that starts at entry 0 carries the key's heading. An empty key adds no block
    // at all.
    for (std::size_t first = 0; first < sheet.key.size(); first += perBlock) {
        blocks.push_back(keyBlock(sheet.key, first, first == 0));
    }
    return blocks;
}

}  // namespace ui::qt
