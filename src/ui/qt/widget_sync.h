#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/control.h"

class QWidget;

namespace ui::qt {

// What was last pushed to a control's widget, so a sync touches only what changed and
// never resets what the user is editing. Texts are compared with the widget itself.
struct PushedProperties {
    std::optional<QRect> geometry;
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<QString> toolTip;
    std::optional<platform::Font> font;
    std::optional<platform::Rgb> color;
    std::optional<bool> transparent;
    std::optional<platform::Alignment> alignment;
    std::optional<bool> wordWrap;
    std::optional<QString> caption;
    std::optional<QStringList> items;
    std::optional<int> dropDownCount;
    std::optional<int> dropDownRequests;
    std::optional<int> focusRequests;
    std::optional<int> maxLength;
    std::optional<bool> readOnly;
};

// Pushes every property of the control that its kind shows to the widget made for it.
void pushProperties(QWidget& widget, const platform::Control& control, bool showHints,
                    PushedProperties& pushed);

}  // namespace ui::qt
