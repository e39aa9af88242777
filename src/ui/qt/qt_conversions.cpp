#include "ui/qt/qt_conversions.h"

#include <QStringList>
#include <utility>

namespace ui::qt {

namespace {

// Design font name → installed stand-in.
const std::pair<QLatin1String, QLatin1String> kFontStandIns[] = {
    {QLatin1String("Arial"), QLatin1String("Liberation Sans")},
    {QLatin1String("MS Sans Serif"), QLatin1String("Liberation Sans")},
    {QLatin1String("Courier New"), QLatin1String("Liberation Mono")},
    {QLatin1String("Times New Roman"), QLatin1String("Liberation Serif")},
};

}  // namespace

QColor toQColor(platform::Rgb rgb) {
    // Red is in the high byte: 0xFF8000 gives 255, 128, 0.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QFont toQFont(const platform::Font& font) {
    QString family = font.name;
    for (const auto& [design, standIn] : kFontStandIns) {
        // Names not in the table are passed to Qt unchanged.
        if (family.compare(design, Qt::CaseInsensitive) == 0) {
            family = standIn;
            break;
        }
    }
    QFont result(family);
    // Qt rejects a pixel size of zero or less, so such heights become 1.
    result.setPixelSize(qMax(1, font.pixelHeight));
    result.setBold(font.has(platform::FontStyle::Bold));
    result.setItalic(font.has(platform::FontStyle::Italic));
    result.setUnderline(font.has(platform::FontStyle::Underline));
    result.setStrikeOut(font.has(platform::FontStyle::StrikeOut));
    return result;
}

platform::Font fromQFont(const QFont& font, platform::Rgb color) {
    platform::Font result;
    result.name = font.family();
    // The first design name of a stand-in is the one the program knows.
    for (const auto& [design, standIn] : kFontStandIns) {
        // The table's order decides: "Liberation Sans" becomes "Arial", so "MS Sans Serif" also
        // comes back as "Arial".
        if (result.name.compare(standIn, Qt::CaseInsensitive) == 0) {
            result.name = design;
            break;
        }
    }
    // Qt reports -1 here for a font sized in points; its point size is then used, rounded to a
    // whole number.
    if (font.pixelSize() > 0) {
        result.pixelHeight = font.pixelSize();
    } else {
        result.setPointSize(qRound(font.pointSizeF()));
    }
    result.set(platform::FontStyle::Bold, font.bold());
    result.set(platform::FontStyle::Italic, font.italic());
    result.set(platform::FontStyle::Underline, font.underline());
    result.set(platform::FontStyle::StrikeOut, font.strikeOut());
    result.color = color;
    return result;
}

Qt::Alignment toQtAlignment(platform::Alignment alignment) {
    switch (alignment) {
        case platform::Alignment::Center:
            return Qt::AlignHCenter;
        case platform::Alignment::Right:
            return Qt::AlignRight;
        case platform::Alignment::Left:
            break;
    }
    // Stands after the switch so that a value outside the enumeration also ends up left-aligned.
    return Qt::AlignLeft;
}

QString toWidgetText(const QString& dataText) {
    QString text = dataText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString toDataText(const QString& widgetText) {
    QString text = widgetText;
    // Qt's text documents can separate paragraphs with U+2029 instead of a newline. Replacing it
    // first lets the next step turn both kinds into "\r\n".
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

}  // namespace ui::qt
