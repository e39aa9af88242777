/*
 * Runs each edit by the user through the base class first and judges the result afterwards,
 * because wrapping makes the number of shown lines hard to foresee. The three event handlers pass
 * their base call to guarded, which compares the text before and after through refused and puts
 * the old text back if needed. showDataText sets the text directly and so bypasses that check;
 * dataText turns the field's text back into the control's form.
 */
#include "ui/qt/line_limited_text_edit.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QToolTip>

#include "ui/qt/displayed_lines.h"
#include "ui/qt/qt_conversions.h"

namespace ui::qt {

namespace {

struct ShownLines {
    qsizetype count = 0;  // a final empty line, where the cursor can stand, counts
    QString beyond;       // the text of the lines past the limit
};

}  // namespace

LineLimitedTextEdit::LineLimitedTextEdit(const platform::Control& control, QWidget* parent)
    : QPlainTextEdit(parent), control_(control) {}

QString LineLimitedTextEdit::refusalText(int maxLines) {
    return QStringLiteral("Höchstens %1 Zeilen: mehr Text ginge beim Speichern verloren.")
        .arg(maxLines);
}

// Only one final line break is dropped, so a widget text "a\nb\n" shows as two lines, while
// "a\n\n" keeps an empty second line.
void LineLimitedTextEdit::showDataText(const QString& dataText) {
    QString text = toWidgetText(dataText);
    if (control_.maxLines > 0 && text.endsWith(u'\n')) text.chop(1);
    // Setting equal text again would still move the cursor to the start and clear the undo
    // history.
    if (toPlainText() != text) setPlainText(text);
}

// Puts back the line break that showDataText dropped; an empty field stays empty and does not
// become one blank line.
QString LineLimitedTextEdit::dataText() const {
    QString text = toDataText(toPlainText());
    if (control_.maxLines > 0 && !text.isEmpty()) text += QLatin1String("\r\n");
    return text;
}

void LineLimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    guarded([&] { QPlainTextEdit::keyPressEvent(event); });
}

void LineLimitedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    guarded([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void LineLimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    guarded([&] { QPlainTextEdit::insertFromMimeData(source); });
}

template <typename Edit>
void LineLimitedTextEdit::guarded(Edit edit) {
    if (control_.maxLines <= 0) {
        edit();
        return;
    }
    const QString before = toPlainText();
    const int position = textCursor().position();
    {
        // The program hears of the edit only once it is kept.
        const QSignalBlocker blocker(this);
        edit();
    }
    const QString after = toPlainText();
    // Cursor movements and other keys that change no text end here without a signal.
    if (after == before) return;
    if (!refused(before, after)) {
        // The blocker swallowed the base class's own signal, so a kept edit is announced here.
        emit textChanged();
        return;
    }
    {
        const QSignalBlocker blocker(this);
        setPlainText(before);
        QTextCursor cursor = textCursor();
        // setPlainText leaves the cursor at the start; it goes back to where it stood before the
        // edit.
        cursor.setPosition(std::min<int>(position, static_cast<int>(before.size())));
        setTextCursor(cursor);
    }
    QApplication::beep();
    QToolTip::showText(mapToGlobal(cursorRect().bottomLeft()), refusalText(control_.maxLines),
                       this);
}

bool LineLimitedTextEdit::refused(const QString& before, const QString& after) const {
    const auto shown = [this](const QString& text) {
        const QString data = toDataText(text);
        const QStringList lines = displayedLines(control_, data);
        ShownLines result{lines.size() + (data.endsWith(QLatin1String("\r\n")) ? 1 : 0), {}};
        result.beyond = lines.mid(control_.maxLines).join(QLatin1String("\r\n"));
        return result;
    };
    const ShownLines was = shown(before);
    const ShownLines is = shown(after);
    const bool lineAdded = is.count > control_.maxLines && is.count > was.count;
    const bool textBeyond = !is.beyond.isEmpty() && is.beyond != was.beyond;
    return lineAdded || textBeyond;
}

}  // namespace ui::qt
