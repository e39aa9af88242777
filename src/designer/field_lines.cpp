/*
 * Joins lines into a field's text and picks single lines by index.
 */
#include "designer/field_lines.h"

namespace designer {

// No lines give an empty text.
QString fieldTextOf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

QString lineOrEmpty(const QStringList& lines, int k) {
    return k >= 0 && k < lines.size() ? lines.at(k) : QString();
}

}  // namespace designer
