/*
 * Works out which lines a control's text takes up without needing the control's own widget. The
 * text is split into paragraphs at CR LF, and for kinds that wrap, each paragraph is laid out in
 * the control's font at the width left after the inset. The result matches the widget only as long
 * as font, width and wrap mode agree with it.
 */
#include "ui/qt/displayed_lines.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextLayout>

#include "ui/qt/qt_conversions.h"

namespace ui::qt {

namespace {

using platform::ControlKind;

template <typename TextArea>
int measuredInset() {
    TextArea probe;
    // Applies the style now, as the probe is never shown; the frame width could otherwise be read
    // too early.
    probe.ensurePolished();
    // Both sides count: a frame of 1 and a margin of 4 give 2 + 8 = 10.
    return 2 * probe.frameWidth() + 2 * qRound(probe.document()->documentMargin());
}

bool wraps(const platform::Control& control) {
    return control.isMultiLine() || (control.wordWrap && (control.kind == ControlKind::Label ||
                                                          control.kind == ControlKind::LinkLabel));
}

QStringList layoutParagraph(const QString& paragraph, const QFont& font, int width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

}  // namespace

int textInset(ControlKind kind) {
    // Measured once on real widgets, so the count follows the style in use.
    static const int memoInset = measuredInset<QPlainTextEdit>();
    static const int richInset = measuredInset<QTextEdit>();
    switch (kind) {
        case ControlKind::Memo:
            return memoInset;
        case ControlKind::RichEdit:
            return richInset;
        default:
            return 0;
    }
}

QStringList displayedLines(const platform::Control& control) {
    return displayedLines(control, control.hasText() ? control.text : control.caption);
}

QStringList displayedLines(const platform::Control& control, const QString& text) {
    if (text.isEmpty()) return {};
    // "a\r\n\r\n" splits into "a" and two empty parts; the last is dropped, which leaves two
    // lines.
    QStringList paragraphs = text.split(QLatin1String("\r\n"));
    // A final line break ends the last line; it does not start another.
    if (paragraphs.size() > 1 && paragraphs.back().isEmpty()) paragraphs.removeLast();
    if (!wraps(control)) return paragraphs;

    const QFont font = toQFont(control.font);
    // At least one pixel, so a field narrower than its inset still gets a valid layout width.
    const int width = qMax(1, control.width - textInset(control.kind));
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
        } else {
            lines.append(layoutParagraph(paragraph, font, width));
        }
    }
    return lines;
}

}  // namespace ui::qt
