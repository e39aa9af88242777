#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

#include "platform/control.h"

namespace ui::qt {

QColor toQColor(platform::Rgb rgb);

// The design names Windows fonts; the metric-compatible Liberation fonts stand in for them.
QFont toQFont(const platform::Font& font);
// The inverse, for what a font dialog returns: the colour is not part of a QFont.
platform::Font fromQFont(const QFont& font, platform::Rgb color);

Qt::Alignment toQtAlignment(platform::Alignment alignment);

// Lines are CR LF separated in the data and "\n" separated in the widgets.
QString toWidgetText(const QString& dataText);
QString toDataText(const QString& widgetText);

}  // namespace ui::qt
