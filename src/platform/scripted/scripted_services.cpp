/*
 * Plays the user for scripted runs: each dialog call takes the front entry of the answer queue,
 * which must be of the kind asked for. Questions, lists and file dialogs are recorded before the
 * answer is taken, so they can be checked even when it is missing or a cancel. A missing or
 * mismatched answer sets the failure text and acts like a cancel. The file also breaks text into
 * display lines with a fixed character width, so the result does not depend on installed fonts.
 */
#include "platform/scripted/scripted_services.h"

namespace platform::scripted {

namespace {

constexpr int kCharacterWidth = 7;

QString kindName(DialogAnswer::Kind kind) {
    switch (kind) {
        case DialogAnswer::Kind::Open:
            return QStringLiteral("open dialog");
        case DialogAnswer::Kind::Save:
            return QStringLiteral("save dialog");
        case DialogAnswer::Kind::Font:
            return QStringLiteral("font dialog");
        case DialogAnswer::Kind::Confirm:
            return QStringLiteral("confirmation");
        case DialogAnswer::Kind::SaveChanges:
            return QStringLiteral("unsaved-changes question");
        case DialogAnswer::Kind::List:
            return QStringLiteral("list");
    }
    return {};
}

QStringList splitParagraphs(const QString& text) {
    QString normalized = text;
    // CR LF is replaced first; otherwise its two characters would count as two breaks.
    // "a\r\n\r\nb" gives "a", an empty line and "b".
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    // A final line break opens no further line, and an empty text has none.
    if (paragraphs.last().isEmpty()) paragraphs.removeLast();
    return paragraphs;
}

}  // namespace

void ScriptedServices::showMessage(const QString& text) {
    messages.push_back({text, false, false});
}

bool ScriptedServices::confirm(const QString& text) {
    messages.push_back({text, true, false});
    const auto answer = takeAnswer(DialogAnswer::Kind::Confirm, text);
    // Without a fitting answer the reply is No.
    return answer && !answer->cancel;
}

SaveChoice ScriptedServices::askToSaveChanges(const QString& text) {
    messages.push_back({text, true, false});
    const auto answer = takeAnswer(DialogAnswer::Kind::SaveChanges, text);
    return answer ? answer->saveChoice : SaveChoice::Cancel;
}

std::optional<int> ScriptedServices::listDialog(const ListDialogOptions& options) {
    lists.push_back(options);
    const auto answer = takeAnswer(DialogAnswer::Kind::List, options.title);
    if (!answer || answer->cancel) return std::nullopt;
    return answer->row;
}

std::optional<QString> ScriptedServices::openFileDialog(const FileDialogOptions& options) {
    lastFileDialog = options;
    const auto answer = takeAnswer(DialogAnswer::Kind::Open, options.title);
    if (!answer || answer->cancel) return std::nullopt;
    return answer->path;
}

std::optional<QString> ScriptedServices::saveFileDialog(const FileDialogOptions& options) {
    lastFileDialog = options;
    const auto answer = takeAnswer(DialogAnswer::Kind::Save, options.title);
    if (!answer || answer->cancel) return std::nullopt;
    return answer->path;
}

std::optional<Font> ScriptedServices::fontDialog(const Font& initial) {
    const auto answer = takeAnswer(DialogAnswer::Kind::Font, initial.name);
    if (!answer || answer->cancel) return std::nullopt;
    return answer->font;
}

// Removes and returns the front answer if its kind fits. Otherwise the queue stays as it is, so
// the answer remains for a later dialog of its kind.
std::optional<DialogAnswer> ScriptedServices::takeAnswer(DialogAnswer::Kind kind,
                                                         const QString& what) {
    if (answers.empty() || answers.front().kind != kind) {
        // Only the first mismatch is kept, since later ones often just follow from it.
        if (failure.isEmpty()) {
            failure =
                QStringLiteral("unexpected dialog (%1%2)")
                    .arg(kindName(kind), what.isEmpty() ? QString() : QStringLiteral(": ") + what);
        }
        return std::nullopt;
    }
    DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList ScriptedServices::displayedLines(const Control& control) {
    const bool wraps = control.isMultiLine() || control.wordWrap;
    // A multi-line control shows its text even when hasText() is false; other controls without
    // text show their caption.
    const QString& content =
        control.hasText() || control.isMultiLine() ? control.text : control.caption;
    if (!wraps) return splitParagraphs(content);
    return wrapAtFixedWidth(content, control.width);
}

QStringList wrapAtFixedWidth(const QString& text, int widthInPixels) {
    // At least one character per line, or the loop below would never shorten the rest at a width
    // under 7. A width of 70 gives 10 characters.
    const qsizetype perLine = qMax(1, widthInPixels / kCharacterWidth);
    QStringList lines;
    for (const QString& paragraph : splitParagraphs(text)) {
        QString rest = paragraph;
        while (rest.size() > perLine) {
            // Break at the last blank that keeps the line within the field.
            qsizetype cut = rest.lastIndexOf(QLatin1Char(' '), perLine);
            // No blank was found, or only one at the very start, which would give an empty line.
            // The text is cut hard at the width and no character is lost.
            if (cut <= 0) {
                lines.push_back(rest.left(perLine));
                rest = rest.mid(perLine);
                continue;
            }
            lines.push_back(rest.left(cut));
            // The blank at the break is dropped. With 5 characters per line, "abcde fgh" has its
            // blank at index 5 and becomes "abcde" and "fgh".
            rest = rest.mid(cut + 1);
        }
        // An empty paragraph skips the loop and still gives its own empty line.
        lines.push_back(rest);
    }
    return lines;
}

}  // namespace platform::scripted
