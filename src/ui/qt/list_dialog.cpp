/*
 * Shows the rows of the options in a modal dialog and returns the index of the chosen one.
 * Choosing a row ends in accept() and the Close button in reject(), so the result of exec() tells
 * them apart. The row is then read from the list widget; rows are added in order and not sorted,
 * so its row number is also the index into options.rows.
 */
#include "ui/qt/list_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace ui::qt {

namespace {

using Mark = platform::ListDialogOptions::Mark;

QIcon iconFor(Mark mark) {
    QStyle* style = QApplication::style();
    switch (mark) {
        case Mark::error:
            return style->standardIcon(QStyle::SP_MessageBoxCritical);
        case Mark::warning:
            return style->standardIcon(QStyle::SP_MessageBoxWarning);
        case Mark::none:
            break;
    }
    // A null icon, which leaves the row without a picture.
    return {};
}

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Left to itself a QLabel guesses the format and would render text that looks like HTML as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

std::optional<int> runListDialog(QWidget* parent, const platform::ListDialogOptions& options) {
    QDialog dialog(parent);
    dialog.setWindowTitle(options.title);
    dialog.resize(760, 460);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(wrappedLabel(options.heading, &dialog));

    auto* list = new QListWidget(&dialog);
    list->setAlternatingRowColors(true);
    list->setWordWrap(true);
    // Together with the word wrap, a long row runs over several lines instead of ending in dots.
    list->setTextElideMode(Qt::ElideNone);
    list->setIconSize(QSize(16, 16));
    list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 3px 2px; }"));
    for (qsizetype i = 0; i < options.rows.size(); ++i) {
        // Giving the list as parent appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(options.rows[i], list);
        // There may be fewer marks than rows: with five rows and two marks the last three get no
        // icon.
        if (static_cast<std::size_t>(i) < options.marks.size()) {
            item->setIcon(iconFor(options.marks[static_cast<std::size_t>(i)]));
        }
    }
    layout->addWidget(list, 1);
    for (const QString& line : options.footer) layout->addWidget(wrappedLabel(line, &dialog));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    QPushButton* pick = nullptr;
    if (!options.pickCaption.isEmpty()) {
        pick = buttons->addButton(options.pickCaption, QDialogButtonBox::AcceptRole);
        // Off until a row is current; currentRowChanged reports -1 when there is none.
        pick->setEnabled(false);
        QObject::connect(list, &QListWidget::currentRowChanged, pick,
                         [pick](int row) { pick->setEnabled(row >= 0); });
    }
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // Independent of the pick button, so a row can be chosen this way even when pickCaption is
    // empty.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    list->setFocus();

    // Accepting without a current row counts as no choice, so a caller does not get -1 as an
    // index.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return list->currentRow();
}

}  // namespace ui::qt
