#pragma once

#include <QString>
#include <QStringView>

namespace exchange {

// HTML as the learning platform stores its texts, made plain: tags dropped, entities decoded,
// runs of white space one blank, and "<br>", a paragraph or a list item a line break ("\n").
QString htmlToPlainText(QStringView html);

// "&amp;", "&lt;", "&gt;" or "&quot;" for the four characters markup takes as its own; empty
// for every other.
QStringView markupEntity(char16_t c);

// Plain text as HTML that htmlToPlainText gives back unchanged: "& < > \"" as entities, a
// line break as "<br>", and every blank that HTML would swallow as "&nbsp;".
QString plainTextToHtml(QStringView text);
// The same appended to html.
void appendPlainTextAsHtml(QString& html, QStringView text);

}  // namespace exchange
