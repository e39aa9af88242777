#pragma once

#include <QColor>
#include <QFont>
#include <optional>
#include <utility>

class QWidget;

namespace ui::qt {

// The font dialog with a colour choice below it, as the program's font menu needs: name,
// size, style and colour in one step. Nothing when cancelled.
std::optional<std::pair<QFont, QColor>> chooseFontAndColor(const QFont& font, const QColor& color,
                                                           QWidget* parent);

}  // namespace ui::qt
