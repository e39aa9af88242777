#include "ui/qt/file_dialog_layout.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace ui::qt {

namespace {

constexpr int kMinimumWidth = 760;
constexpr int kMinimumHeight = 480;
constexpr int kColumnPadding = 24;

}  // namespace

void layOutFileDialog(QFileDialog& dialog) {
    dialog.resize(dialog.sizeHint().expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
    auto* view = dialog.findChild<QTreeView*>();
    if (view == nullptr) return;
    // Fixed widths from the font rather than fitted to the contents, which would measure
    // every file of a large network folder.
    const QFontMetrics metrics(view->font());
    const QString longestDate =
        QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->resizeSection(
        1, metrics.horizontalAdvance(QStringLiteral("1.000,0 KiB")) + kColumnPadding);
    header->resizeSection(
        2, metrics.horizontalAdvance(QStringLiteral("plain text document")) + kColumnPadding);
    header->resizeSection(3, metrics.horizontalAdvance(longestDate) + kColumnPadding);
}

}  // namespace ui::qt
