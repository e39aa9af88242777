#include "shell/language_blocks.h"

#include "platform/integer_conversion.h"
#include "questions/question_text.h"

namespace {

constexpr qsizetype kKeyColumns = 8;  // columns 2 to 9

bool isKeyLine(QStringView line) {
    return line.startsWith(u'#');
}

}  // namespace

QString languageTextOfLine(QStringView line) {
    const qsizetype open = line.indexOf(u'[');  // -1: the text starts at the beginning
    const qsizetype close = line.indexOf(u']');
    const qsizetype length = close - open - 1;
    if (close < 0 || length <= 0) return {};
    return line.mid(open + 1, length).toString();
}

void readLanguageBlocks(platform::LineReader& reader, QStringView languageCode,
                        const std::function<void(int key, const QString& text)>& apply) {
    // Before the first line is read, the current line does not begin with "#".
    QString line;
    while (!reader.atEnd()) {
        while (!isKeyLine(line) && !reader.atEnd()) line = reader.readLine();
        const int key =
            isKeyLine(line)
                ? platform::toInteger(trimmedText(QStringView(line).mid(1, kKeyColumns)))
                : 0;
        // Starts at the key line itself; at the end of the file the last line read serves.
        while (QStringView(line).left(2) != languageCode && !reader.atEnd()) {
            line = reader.readLine();
        }
        // The text is the current line of the next pass: a text that begins with "#" is
        // taken as the next key line.
        line = languageTextOfLine(line);
        if (!line.isEmpty()) apply(key, line);
    }
}
