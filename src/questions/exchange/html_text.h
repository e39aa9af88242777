#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace exchange {

// HTML as the learning platform stores its texts, made plain: tags dropped, entities decoded,
// runs of white space one blank, and "<br>", a paragraph or a list item a line break ("\n").
QString htmlToPlainText(QStringView html);

// What an HTML text shows beyond its text, each kind once, in the words of a message ("ein
// Bild", "eine Tondatei", "ein Video", "ein eingebetteter Inhalt", "ein Verweis"): the plain
// text keeps none of it.
QStringList mediaIn(QStringView html);

// "&amp;", "&lt;", "&gt;" or "&quot;" for the four characters markup takes as its own;
// nothing for every other.
inline std::optional<QByteArrayView> markupEntity(char16_t c) {
    switch (c) {
        case u'&':
            return "&amp;";
        case u'<':
            return "&lt;";
        case u'>':
            return "&gt;";
        case u'"':
            return "&quot;";
        default:
            return std::nullopt;
    }
}

// What HTML writes for the plain character text[i] where it would not keep it as it is:
// markup's own characters as entities, a line break as "<br>", TAB, CR and form feed as
// numeric entities, and a blank that HTML would swallow as "&nbsp;". Nothing for every other.
std::optional<QByteArrayView> htmlForMarkupOrBlank(QStringView text, qsizetype i);
inline std::optional<QByteArrayView> htmlFor(QStringView text, qsizetype i) {
    // Every character HTML would not keep lies at or below ">"; letters go on at once.
    if (text[i].unicode() > u'>') return std::nullopt;
    return htmlForMarkupOrBlank(text, i);
}

}  // namespace exchange
