#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A rich-text (RTF 1) document of the given paragraphs in one plain font, as the version-5
// export saves it: Windows-1252, one paragraph mark per paragraph, characters above 127 and
// control characters as \'hh, "\", "{" and "}" escaped, a TAB as \tab.
QByteArray richTextDocument(const QStringList& paragraphs, const QString& fontName, int pointSize);
