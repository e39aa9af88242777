/*
 * Carries a control's data over to its Qt widget, writing for the most part only what differs from
 * the values pushed last. pushProperties is the way in: it names the widget, then for a visible
 * control pushes the properties of its kind, its geometry, enabled state and tool tip, and last
 * its visibility and focus. The changed helpers compare a value with PushedProperties and record
 * it in one step, so one PushedProperties must stay with one widget for as long as that lives.
 */
#include "ui/qt/widget_sync.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "ui/qt/control_widgets.h"
#include "ui/qt/line_limited_text_edit.h"
#include "ui/qt/qt_conversions.h"

namespace ui::qt {

namespace {

using platform::Control;
using platform::ControlKind;

// Records the new value as it compares, so a field can be asked about only once in a sync: a
// second call with the same value answers false. An empty optional counts as changed, which makes
// the first push write everything.
template <typename T>
bool changed(std::optional<T>& last, const T& now) {
    if (last && *last == now) return false;
    last = now;
    return true;
}

// A kept copy pins the control's data: while both share it, neither can change without
// leaving it, so the same data at the same length is the same text.
template <typename Sequence>
bool changedSequence(std::optional<Sequence>& last, const Sequence& now) {
    if (last && last->constData() == now.constData() && last->size() == now.size()) return false;
    const bool differs = !last || *last != now;
    last = now;  // an equal text assigned anew is shared from here on
    return differs;
}

// For a QString this overload is preferred to the template above, so callers write changed for
// either kind of value and texts still get the cheap comparison.
bool changed(std::optional<QString>& last, const QString& now) {
    return changedSequence(last, now);
}

bool changed(std::optional<QStringList>& last, const QStringList& now) {
    return changedSequence(last, now);
}

bool isLabel(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::LinkLabel;
}

// The font as pushed and as measured: pushColors and labelGeometry both take it from here, so a
// label's size is worked out with the font it shows.
platform::Font shownFont(const Control& control) {
    platform::Font font = control.font;
    // A link reads as one by its underline; its colour is the design's.
    if (control.kind == ControlKind::LinkLabel) font.set(platform::FontStyle::Underline, true);
    return font;
}

// Returns whether the font changed.
bool pushColors(QWidget& widget, const Control& control, PushedProperties& pushed,
                QPalette::ColorRole background, QPalette::ColorRole foreground) {
    // All three are asked before any is tested: joined by || in one condition, the first true
    // would leave the others unrecorded, and the next sync would find them changed again.
    const bool fontChanged = changed(pushed.font, shownFont(control));
    const bool colorChanged = changed(pushed.color, control.color);
    const bool transparencyChanged = changed(pushed.transparent, control.transparent);
    if (fontChanged) widget.setFont(toQFont(*pushed.font));
    if (!fontChanged && !colorChanged && !transparencyChanged) return false;
    QPalette palette = widget.palette();
    palette.setColor(background, toQColor(control.color));
    // The text colour travels inside the font, so a change of font brings the palette up to date
    // too.
    palette.setColor(foreground, toQColor(pushed.font->color));
    widget.setPalette(palette);
    return fontChanged;
}

// A self-sizing label takes the size of its text, keeping its right edge when right-aligned.
QRect labelGeometry(const QLabel& label, const Control& control) {
    QRect rect(control.left, control.top, control.width, control.height);
    if (!control.autoSize) return rect;
    if (control.wordWrap) {
        // The label itself is asked, so its text, font and word wrap must have been pushed before.
        rect.setHeight(label.heightForWidth(control.width));
        return rect;
    }
    const QFontMetrics metrics(toQFont(shownFont(control)));
    const QStringList lines = toWidgetText(control.caption).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // QRect::right() is left + width - 1, hence the + 1: a frame at 100 of width 50 has its right
    // at 149, and a text 30 wide starts at 149 + 1 - 30 = 120 and again ends at 149.
    if (control.alignment == platform::Alignment::Right) rect.setLeft(rect.right() + 1 - width);
    rect.setWidth(width);
    // Splitting an empty text still gives one line, so such a label keeps one line's height at
    // width 0.
    rect.setHeight(static_cast<int>(lines.size()) * metrics.height());
    return rect;
}

// Returns whether the text must be laid out again.
bool pushLabel(QLabel& label, const Control& control, PushedProperties& pushed) {
    const bool captionChanged = changed(pushed.caption, control.caption);
    if (captionChanged) label.setText(toWidgetText(control.caption));
    const bool fontChanged =
        pushColors(label, control, pushed, QPalette::Window, QPalette::WindowText);
    label.setAutoFillBackground(!control.transparent);
    const bool alignmentChanged = changed(pushed.alignment, control.alignment);
    if (alignmentChanged) label.setAlignment(toQtAlignment(control.alignment) | Qt::AlignTop);
    const bool wordWrapChanged = changed(pushed.wordWrap, control.wordWrap);
    if (wordWrapChanged) label.setWordWrap(control.wordWrap);
    // A new colour alone asks for no new layout: pushColors reports only the font.
    return captionChanged || fontChanged || alignmentChanged || wordWrapChanged;
}

void pushEdit(QLineEdit& edit, const Control& control, PushedProperties& pushed) {
    // When the field already holds the text, as after the user typed it, it is left alone: setText
    // would move the cursor to the end and drop the undo history.
    if (changed(pushed.text, control.text) && edit.text() != control.text) {
        edit.setText(control.text);
    }
    if (changed(pushed.maxLength, control.maxLength)) {
        // Zero or less means no limit of the control's own; 32767 is QLineEdit's default.
        edit.setMaxLength(control.maxLength > 0 ? control.maxLength : 32767);
    }
    if (changed(pushed.readOnly, control.readOnly)) edit.setReadOnly(control.readOnly);
    if (changed(pushed.alignment, control.alignment)) {
        edit.setAlignment(toQtAlignment(control.alignment) | Qt::AlignVCenter);
    }
    pushColors(edit, control, pushed, QPalette::Base, QPalette::Text);
}

void showText(QTextEdit& area, const QString& dataText) {
    const QString text = toWidgetText(dataText);
    if (area.toPlainText() != text) area.setPlainText(text);
}

// Chosen for the line-limited field, which gets the data's text as it is, without the conversion
// made above.
void showText(LineLimitedTextEdit& area, const QString& dataText) {
    area.showDataText(dataText);
}

template <typename TextArea>
void pushTextArea(TextArea& area, const Control& control, PushedProperties& pushed) {
    if (changed(pushed.text, control.text)) showText(area, control.text);
    if (changed(pushed.readOnly, control.readOnly)) area.setReadOnly(control.readOnly);
    if (changed(pushed.alignment, control.alignment)) {
        // The option is copied, changed in its alignment only and set back, so the document's
        // other text options stay as they were.
        QTextOption option = area.document()->defaultTextOption();
        option.setAlignment(toQtAlignment(control.alignment));
        area.document()->setDefaultTextOption(option);
    }
    pushColors(area, control, pushed, QPalette::Base, QPalette::Text);
    // The viewport paints the field; one with a palette of its own (a style sheet, the
    // field's own widget code) would not follow the field's.
    QWidget* viewport = area.viewport();
    if (viewport->palette().color(QPalette::Base) != area.palette().color(QPalette::Base)) {
        viewport->setPalette(area.palette());
    }
}

void pushComboBox(QComboBox& combo, const Control& control, PushedProperties& pushed) {
    if (changed(pushed.items, control.items)) {
        // Refilling loses the chosen entry, so the index below is compared with the box's current
        // one, not with a remembered one.
        combo.clear();
        combo.addItems(control.items);
    }
    // An index past the end means no choice: with 3 items, 2 stays 2 and 3 becomes -1.
    const int index = control.itemIndex < control.items.size() ? control.itemIndex : -1;
    if (combo.currentIndex() != index) combo.setCurrentIndex(index);
    // Without a chosen entry the box still shows the text it holds.
    if (changed(pushed.text, control.text) && combo.placeholderText() != control.text) {
        combo.setPlaceholderText(control.text);
    }
    if (changed(pushed.dropDownCount, control.dropDownCount)) {
        combo.setMaxVisibleItems(std::max(1, control.dropDownCount));
    }
    pushColors(combo, control, pushed, QPalette::Base, QPalette::Text);
    // The drop-down list is a widget of its own; it gets its font here, after pushColors may have
    // changed the box's.
    if (combo.view()->font() != combo.font()) combo.view()->setFont(combo.font());
    // The program asked to drop the list down: open it once the window shows it.
    if (changed(pushed.dropDownRequests, control.dropDownRequests) &&
        control.dropDownRequests > 0 && control.visible) {
        // Runs from the event loop, after pushProperties has set the visibility. With the box as
        // context object, the call is dropped if the box is destroyed first.
        QTimer::singleShot(0, &combo, [&combo] {
            if (combo.isVisible()) combo.showPopup();
        });
    }
}

void pushListBox(QListWidget& list, const Control& control, PushedProperties& pushed) {
    if (changed(pushed.items, control.items)) {
        list.clear();
        list.addItems(control.items);
    }
    const int row = control.itemIndex < control.items.size() ? control.itemIndex : -1;
    // Compared with the list's own row, which a refill or the user may have moved.
    if (list.currentRow() != row) list.setCurrentRow(row);
    pushColors(list, control, pushed, QPalette::Base, QPalette::Text);
}

// Returns whether a label's text must be laid out again.
bool pushKindProperties(QWidget& widget, const Control& control, PushedProperties& pushed) {
    // The casts are unchecked: the widget must be the one made for this kind of control.
    switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::LinkLabel:
            return pushLabel(static_cast<QLabel&>(widget), control, pushed);
        case ControlKind::Button: {
            auto& button = static_cast<QPushButton&>(widget);
            if (changed(pushed.caption, control.caption)) button.setText(control.caption);
            pushColors(button, control, pushed, QPalette::Button, QPalette::ButtonText);
            break;
        }
        case ControlKind::Edit:
            pushEdit(static_cast<QLineEdit&>(widget), control, pushed);
            break;
        case ControlKind::Memo:
            pushTextArea(static_cast<LineLimitedTextEdit&>(widget), control, pushed);
            break;
        case ControlKind::RichEdit:
            pushTextArea(static_cast<QTextEdit&>(widget), control, pushed);
            break;
        case ControlKind::ComboBox:
            pushComboBox(static_cast<QComboBox&>(widget), control, pushed);
            break;
        case ControlKind::ListBox:
            pushListBox(static_cast<QListWidget&>(widget), control, pushed);
            break;
        case ControlKind::Image:
            // Handed over at every sync of a visible picture; no pushed field guards this call.
            static_cast<PictureWidget&>(widget).setPicture(control.picture, control.stretch);
            break;
        case ControlKind::Shape:
            static_cast<ShapeWidget&>(widget).setFigure(control);
            break;
        case ControlKind::UpDown:
        case ControlKind::Menu:
        case ControlKind::MenuItem:
        case ControlKind::Timer:
            break;
    }
    return false;
}

// A self-sizing label is measured again only when its text or its frame changed.
void pushGeometry(QWidget& widget, const Control& control, PushedProperties& pushed,
                  bool textLaidOutAgain) {
    const QRect frame(control.left, control.top, control.width, control.height);
    const bool frameChanged = changed(pushed.frame, frame);
    const bool autoSizeChanged = changed(pushed.autoSize, control.autoSize);
    if (!frameChanged && !autoSizeChanged && !textLaidOutAgain) return;
    const QRect geometry =
        isLabel(control.kind) ? labelGeometry(static_cast<QLabel&>(widget), control) : frame;
    // Kept apart from the frame, since a self-sizing label differs from it: one with a frame 100
    // wide and a text 63 wide has a geometry 63 wide. A new text of the same size moves nothing.
    if (changed(pushed.geometry, geometry)) widget.setGeometry(geometry);
}

// A label or button is called by its caption; the design's name stands in while it has none.
void pushAccessibleName(QWidget& widget, const Control& control, PushedProperties& pushed) {
    if (control.accessibleName.isEmpty()) return;
    const bool captioned = isLabel(control.kind) || control.kind == ControlKind::Button;
    // Left empty for a captioned widget, so that Qt takes the name from the caption; the design's
    // name still goes into the description.
    const QString name =
        captioned && !control.caption.isEmpty() ? QString() : control.accessibleName;
    if (!changed(pushed.accessibleName, name)) return;
    widget.setAccessibleName(name);
    widget.setAccessibleDescription(control.accessibleName);
}

}  // namespace

void pushProperties(QWidget& widget, const Control& control, bool showHints,
                    PushedProperties& pushed) {
    pushAccessibleName(widget, control, pushed);
    if (control.visible) {
        // The kind's properties are an argument and so are pushed first; a label is then measured
        // with its new text and font.
        pushGeometry(widget, control, pushed, pushKindProperties(widget, control, pushed));
        if (changed(pushed.enabled, control.enabled)) widget.setEnabled(control.enabled);
        const QString toolTip = showHints ? control.hint : QString();
        if (changed(pushed.toolTip, toolTip)) widget.setToolTip(toolTip);
    }
    // Comes after the rest, so a widget appears with its content and place already up to date.
    if (changed(pushed.visible, control.visible)) widget.setVisible(control.visible);
    // Focus goes to the widget once it is shown.
    if (changed(pushed.focusRequests, control.focusRequests) && control.focusRequests > 0) {
        // The control is held by reference and read only when the call runs, so it must live as
        // long as the widget.
        QTimer::singleShot(0, &widget, [&widget, &control] {
            widget.setFocus(Qt::OtherFocusReason);
            auto* edit = qobject_cast<QLineEdit*>(&widget);
            if (edit && control.wholeTextSelected) edit->selectAll();
        });
    }
}

}  // namespace ui::qt
