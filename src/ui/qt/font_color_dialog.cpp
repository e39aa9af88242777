/*
 * Asks for a font and a colour in one modal dialog, built from an embedded QFontDialog, a colour
 * list and a button row of its own. The colour list carries a QColor as the data of each entry,
 * which is how the given colour is preselected and the chosen one read back. Both results are
 * taken from the widgets after exec() returns, while the dialog that owns them still exists.
 */
#include "ui/qt/font_color_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace ui::qt {

namespace {

struct NamedColor {
    // Held as UTF-8 because of the umlauts, so it has to be read with QString::fromUtf8.
    const char* name;
    // Written without alpha; QColor's constructor from a QRgb ignores that part and makes the
    // colour opaque.
    QRgb rgb;
};

// Sixteen basic colours, the usual choice of a font dialog.
constexpr NamedColor kColors[] = {
    {"Schwarz", 0x000000},  {"Kastanienbraun", 0x800000}, {"Grün", 0x008000},
    {"Olivgrün", 0x808000}, {"Marineblau", 0x000080},     {"Violett", 0x800080},
    {"Blaugrün", 0x008080}, {"Grau", 0x808080},           {"Silber", 0xC0C0C0},
    {"Rot", 0xFF0000},      {"Hellgrün", 0x00FF00},       {"Gelb", 0xFFFF00},
    {"Blau", 0x0000FF},     {"Fuchsie", 0xFF00FF},        {"Aqua", 0x00FFFF},
    {"Weiß", 0xFFFFFF},
};

QPixmap swatch(const QColor& color) {
    QPixmap pixmap(24, 12);
    pixmap.fill(color);
    return pixmap;
}

}  // namespace

std::optional<std::pair<QFont, QColor>> chooseFontAndColor(const QFont& font, const QColor& color,
                                                           QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Schriftart"));

    // The standard font dialog, embedded without its own buttons.
    auto* fonts = new QFontDialog(font, &dialog);
    fonts->setOptions(QFontDialog::NoButtons);
    // A QDialog is a window of its own even when it has a parent; as a plain widget it takes its
    // place in the layout.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setSizeGripEnabled(false);

    auto* colors = new QComboBox(&dialog);
    bool known = false;
    for (const NamedColor& named : kColors) {
        colors->addItem(swatch(QColor(named.rgb)), QString::fromUtf8(named.name),
                        QColor(named.rgb));
        // The comparison includes alpha, so a half-transparent red does not count as the table's
        // red.
        known = known || QColor(named.rgb) == color;
    }
    // A colour outside the table gets an entry after the sixteen, at index 16, so the search below
    // finds the given colour and OK without a change returns it.
    if (!known) colors->addItem(swatch(color), QStringLiteral("Benutzerdefiniert"), color);
    colors->setCurrentIndex(colors->findData(color));

    auto* colorLabel = new QLabel(QStringLiteral("&Farbe:"), &dialog);
    colorLabel->setBuddy(colors);
    auto* colorRow = new QHBoxLayout;
    // In line with the embedded dialog's own fields.
    const QMargins inner = fonts->layout() ? fonts->layout()->contentsMargins() : QMargins();
    colorRow->setContentsMargins(inner.left(), 0, inner.right(), 0);
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colors, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    // The embedded dialog brings its own margins; the rows below copy them from inner to line up
    // with it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fonts);
    layout->addLayout(colorRow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(inner.left(), 0, inner.right(), inner.bottom());
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return std::make_pair(fonts->currentFont(), colors->currentData().value<QColor>());
}

}  // namespace ui::qt
