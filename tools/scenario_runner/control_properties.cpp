/*
 * Looks up properties of controls and forms by name and gives their values as text. Names are
 * compared exactly, including case, and an unknown name yields nothing instead of a text, so the
 * caller can tell it from an empty value. Small helpers fix the spelling of booleans, colors and
 * font styles, so equal values give equal text.
 */
#include "control_properties.h"

#include <QStringList>

using platform::Control;
using platform::FontStyle;

namespace {

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Reads the number behind a prefix: "line.3" with "line." gives 3, while "line.x" gives nothing.
// Negative numbers pass, so callers must check the range.
std::optional<int> indexAfter(const QString& property, const QString& prefix) {
    if (!property.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    const int index = property.mid(prefix.size()).toInt(&ok);
    if (!ok) return std::nullopt;
    return index;
}

}  // namespace

QString colorText(platform::Rgb color) {
    // Keeps the low 24 bits and pads to six digits: 0xFF becomes "#0000FF".
    return QStringLiteral("#%1").arg(color & 0xFFFFFFU, 6, 16, QLatin1Char('0')).toUpper();
}

QString fontStyleText(unsigned style) {
    // The words come in this fixed order whatever the bits: underline and bold together give "bold
    // underline".
    QStringList words;
    if (style & static_cast<unsigned>(FontStyle::Bold)) words << QStringLiteral("bold");
    if (style & static_cast<unsigned>(FontStyle::Italic)) words << QStringLiteral("italic");
    if (style & static_cast<unsigned>(FontStyle::Underline)) words << QStringLiteral("underline");
    if (style & static_cast<unsigned>(FontStyle::StrikeOut)) words << QStringLiteral("strikeout");
    return words.isEmpty() ? QStringLiteral("none") : words.join(QLatin1Char(' '));
}

std::optional<QString> controlProperty(const Control& control, const QString& property,
                                       platform::Services& services) {
    if (property == u"visible") return boolText(control.visible);
    if (property == u"enabled") return boolText(control.enabled);
    if (property == u"caption") return control.caption;
    if (property == u"text") return control.text;
    if (property == u"hint") return control.hint;
    if (property == u"left") return QString::number(control.left);
    if (property == u"top") return QString::number(control.top);
    if (property == u"width") return QString::number(control.width);
    if (property == u"height") return QString::number(control.height);
    // The size in points; "fontheight" gives the same font's height in pixels.
    if (property == u"fontsize") return QString::number(control.font.pointSize());
    if (property == u"fontheight") return QString::number(control.font.pixelHeight);
    if (property == u"fontname") return control.font.name;
    if (property == u"fontstyle") return fontStyleText(control.font.style);
    if (property == u"fontcolor") return colorText(control.font.color);
    if (property == u"color") {
        // A shape is filled with its brush, so that is the color reported for it.
        if (control.kind == platform::ControlKind::Shape) return colorText(control.brushColor);
        return colorText(control.color);
    }
    if (property == u"items") return QString::number(control.items.size());
    if (property == u"selected") return QString::number(control.itemIndex);
    if (property == u"checked") return boolText(control.checked);
    if (property == u"position") return QString::number(control.spinPosition);
    if (property == u"picture") return control.picture;
    // Counts the lines as the services lay them out for display, not the line breaks in the stored
    // text.
    if (property == u"lines") return QString::number(services.displayedLines(control).size());
    if (auto k = indexAfter(property, QStringLiteral("line."))) {
        const QStringList lines = services.displayedLines(control);
        if (*k >= 1 && *k <= lines.size()) return lines.at(*k - 1);
        return QStringLiteral("(no line %1 of %2)").arg(*k).arg(lines.size());
    }
    if (auto k = indexAfter(property, QStringLiteral("item."))) {
        // Items count from 0, unlike lines, which matches the index that "selected" reports.
        if (*k >= 0 && *k < control.items.size()) return control.items.at(*k);
        return QStringLiteral("(no item %1 of %2)").arg(*k).arg(control.items.size());
    }
    // Also reached by a malformed index such as "item.x".
    return std::nullopt;
}

std::optional<QString> formProperty(const platform::Form& form, const QString& property) {
    if (property == u"visible") return boolText(form.visible);
    if (property == u"caption") return form.caption;
    if (property == u"left") return QString::number(form.left);
    if (property == u"top") return QString::number(form.top);
    // Width and height are those of the client area, without the window frame.
    if (property == u"width") return QString::number(form.clientWidth);
    if (property == u"height") return QString::number(form.clientHeight);
    if (property == u"color") return colorText(form.color);
    if (property == u"fullscreen") return boolText(form.fullScreen);
    if (property == u"blanked") return boolText(form.blanked);
    return std::nullopt;
}
