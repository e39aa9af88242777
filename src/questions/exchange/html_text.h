#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace exchange {

// HTML as the learning platform stores its texts, made plain: tags dropped, entities decoded,
// runs of white space one blank, and "<br>", a paragraph or a list item a line break ("\n").
QString htmlToPlainText(QStringView html);

// What an HTML text shows beyond its text, each kind once, in the words of a message ("ein
// Bild", "eine Tondatei", "ein Video", "ein eingebetteter Inhalt", "ein Verweis"): the plain
// text keeps none of it.
QStringList mediaIn(QStringView html);

// "&amp;", "&lt;", "&gt;" or "&quot;" for the four characters markup takes as its own; empty
// for every other.
QStringView markupEntity(char16_t c);

// Plain text as HTML that htmlToPlainText gives back unchanged: "& < > \"" as entities, a
// line break as "<br>", and every blank that HTML would swallow as "&nbsp;".
QString plainTextToHtml(QStringView text);
// The same appended to html.
void appendPlainTextAsHtml(QString& html, QStringView text);

}  // namespace exchange
