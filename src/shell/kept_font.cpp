/*
 * Turns a font into one line of text and back, so that it can be kept as a user setting. Reading
 * is strict: one bad part rejects the whole text, so callers get a complete font or nothing.
 */
#include "shell/kept_font.h"

#include <QStringList>

namespace {

const QString kSettingKey = QStringLiteral("game/questionFont");
constexpr int kLargestPixelHeight = 200;
constexpr unsigned kAllStyles = 15;

}  // namespace

QString fontSettingText(const platform::Font& font) {
    // The colour is padded to six hexadecimal digits: 0xFF becomes "#0000ff".
    return QStringLiteral("%1;%2;%3;#%4")
        .arg(font.name)
        .arg(font.pixelHeight)
        .arg(font.style)
        .arg(font.color, 6, 16, QLatin1Char('0'));
}

std::optional<platform::Font> fontFromSettingText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(';'));
    // Exactly four parts are needed: a name containing a semicolon makes five and is refused, an
    // empty text makes one.
    if (parts.size() != 4 || parts[0].trimmed().isEmpty() || !parts[3].startsWith(u'#')) {
        return std::nullopt;
    }
    bool heightRead = false;
    bool styleRead = false;
    bool colourRead = false;
    platform::Font font;
    font.name = parts[0].trimmed();
    font.pixelHeight = parts[1].toInt(&heightRead);
    font.style = parts[2].toUInt(&styleRead);
    font.color = parts[3].mid(1).toUInt(&colourRead, 16);
    // A failed conversion yields 0, which style and colour allow, so the flags are needed to tell
    // the two apart.
    if (!heightRead || !styleRead || !colourRead || font.pixelHeight < 1 ||
        font.pixelHeight > kLargestPixelHeight || font.style > kAllStyles ||
        font.color > 0xFFFFFF) {
        return std::nullopt;
    }
    return font;
}

void keepQuestionFont(platform::Services& services, const platform::Font& font) {
    services.keepUserSetting(kSettingKey, fontSettingText(font));
}

std::optional<platform::Font> keptQuestionFont(platform::Services& services) {
    return fontFromSettingText(services.userSetting(kSettingKey));
}
