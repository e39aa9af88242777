#include "designer/field_lines.h"

namespace designer {

QString FieldTextOf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

QString LineOrEmpty(const QStringList& lines, int k) {
    return k >= 0 && k < lines.size() ? lines.at(k) : QString();
}

}  // namespace designer
