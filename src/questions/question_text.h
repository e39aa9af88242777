#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Trimming removes every character with a code of 32 or less from both ends.
QStringView trimmedText(QStringView text);
// The same on Windows-1252 bytes, where the codes up to 32 are the same characters.
QByteArrayView trimmedBytes(QByteArrayView bytes);

// An answer's line breaks from the form a question file holds (one TAB) to CR LF.
QString TabsToLineBreaks(QString text);
// An answer's line breaks as the exports write them.
QString LineBreaksToSpaces(QString text);
