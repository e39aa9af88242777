/*
 * Paints a table over the whole client area and reports presses on it. sync copies the given
 * table, asks for a repaint only when it differs, and decides size and visibility; paintEvent then
 * draws from that copy alone. Title, subtitle and backgrounds follow the widget's width, while the
 * columns and the span of the rows stand at fixed design coordinates.
 */
#include "ui/qt/table_screen_view.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "ui/qt/qt_conversions.h"

namespace ui::qt {

namespace {

const QColor kNight(0x04, 0x0B, 0x2A);
const QColor kDeepBlue(0x0B, 0x1E, 0x5B);
const QColor kMidBlue(0x1C, 0x3D, 0x96);
const QColor kGold(0xE1, 0xBC, 0x3E);
const QColor kLightGold(0xF8, 0xE7, 0xA0);
const QColor kBlankRow(0x80, 0x90, 0xC0);
constexpr int kPodium = 3;  // the places shown in gold

// Columns in the design's coordinates: place (right-aligned), name, amount (right-aligned),
// date.
struct Column {
    int left;
    int width;
    Qt::Alignment alignment;
};
const Column kColumns[] = {{30, 60, Qt::AlignRight},
                           {110, 340, Qt::AlignLeft},
                           {455, 165, Qt::AlignRight},
                           {650, 130, Qt::AlignLeft}};
constexpr int kRowsTop = 110;
constexpr int kRowsBottom = 594;

QFont arial(int pixelHeight, bool bold) {
    platform::Font font;
    font.name = QStringLiteral("Arial");
    font.pixelHeight = pixelHeight;
    font.set(platform::FontStyle::Bold, bold);
    return toQFont(font);
}

// Pairs cells with columns by index: cells past the fourth are dropped, and a shorter row leaves
// its last columns empty. The pen is the caller's, so the colour must be set before the call.
void paintRow(QPainter& painter, const QStringList& cells, const QRectF& band, bool bold) {
    painter.setFont(arial(16, bold));
    for (int i = 0; i < cells.size() && i < static_cast<int>(std::size(kColumns)); ++i) {
        const Column& column = kColumns[i];
        const QRectF cell(column.left, band.top(), column.width, band.height());
        const QString text =
            painter.fontMetrics().elidedText(cells[i], Qt::ElideRight, column.width);
        painter.drawText(cell, column.alignment | Qt::AlignVCenter, text);
    }
}

}  // namespace

TableScreenView::TableScreenView(QWidget* clientArea) : QWidget(clientArea) {
    setObjectName(QStringLiteral("tableScreen"));
    // paintEvent fills the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(clientArea->rect());
    hide();
}

void TableScreenView::sync(const platform::TableScreen& table) {
    if (table.shown) setGeometry(parentWidget()->rect());
    if (!(table == table_)) {
        table_ = table;
        update();
    }
    if (isVisible() != table.shown) {
        setVisible(table.shown);
        // Raised only on the change to shown, which puts it above its sibling widgets.
        if (table.shown) raise();
    }
}

void TableScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0.0, kMidBlue);
    ground.setColorAt(0.35, kDeepBlue);
    ground.setColorAt(1.0, kNight);
    painter.fillRect(rect(), ground);

    painter.setPen(kGold);
    painter.setFont(arial(34, true));
    painter.drawText(QRectF(0, 10, width(), 46), Qt::AlignCenter, table_.title);
    painter.setPen(Qt::white);
    painter.setFont(arial(15, false));
    painter.drawText(
        QRectF(20, 56, width() - 40, 22), Qt::AlignCenter,
        painter.fontMetrics().elidedText(table_.subtitle, Qt::ElideRight, width() - 40));
    QLinearGradient rule(0, 0, width(), 0);
    rule.setColorAt(0.0, QColor(0, 0, 0, 0));
    rule.setColorAt(0.5, kGold);
    rule.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(40, 82, width() - 80, 2), rule);

    painter.setPen(kLightGold);
    painter.setFont(arial(13, true));
    paintRow(painter, table_.headings, QRectF(0, 86, width(), 22), true);
    painter.setFont(arial(16, true));

    const int rows = static_cast<int>(table_.rows.size());
    if (rows == 0) return;
    // The rows share the 484 pixels between top and bottom evenly: 10 rows get 48.4 each, 20 get
    // 24.2. An empty table has returned above, so this never divides by zero.
    const qreal rowHeight = qreal(kRowsBottom - kRowsTop) / rows;
    for (int i = 0; i < rows; ++i) {
        const QRectF band(20, kRowsTop + i * rowHeight, width() - 40, rowHeight);
        if (i % 2 == 0) painter.fillRect(band, QColor(255, 255, 255, 16));
        const QStringList& cells = table_.rows[static_cast<std::size_t>(i)];
        // An empty amount marks the row as blank: it is dimmed and not bold, even in the first
        // three places. A row of fewer than three cells does not count as blank.
        const bool blank = cells.size() > 2 && cells[2].isEmpty();
        painter.setPen(blank ? kBlankRow : i < kPodium ? kGold : QColor(Qt::white));
        paintRow(painter, cells, band, !blank);
    }
}

void TableScreenView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (onPress) onPress();
}

}  // namespace ui::qt
