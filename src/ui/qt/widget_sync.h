#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/control.h"

class QWidget;

namespace ui::qt {

// What was last pushed to a control's widget, so a sync touches only what changed and
// never resets what the user is editing. A text or list kept here shares its data with the
// control's until either changes, so an unchanged one is found without reading it; only a
// text that did change is compared with the widget's.
struct PushedProperties {
    std::optional<QRect> frame;  // the control's own place and size
    std::optional<bool> autoSize;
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
    // Forgotten when the user edits the widget, which then is compared again.
    std::optional<QString> text;
    std::optional<QStringList> items;
    std::optional<int> dropDownCount;
    std::optional<int> dropDownRequests;
    std::optional<int> focusRequests;
    std::optional<int> maxLength;
    std::optional<bool> readOnly;
    std::optional<QString> accessibleName;
};

// Pushes what changed of the properties the control's kind shows to the widget made for it.
// A hidden control costs only its hiding: the rest waits until it is shown.
void pushProperties(QWidget& widget, const platform::Control& control, bool showHints,
                    PushedProperties& pushed);

}  // namespace ui::qt
