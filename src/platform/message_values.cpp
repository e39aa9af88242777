/*
 * Shortens long values for display and builds the open-failure message on top of that, so a huge
 * target cannot swell it; the reason is appended uncut.
 */
#include "platform/message_values.h"

namespace platform {

namespace {
constexpr qsizetype kKeptStart = 80;
constexpr QChar kEllipsis(0x2026);
}  // namespace

QString quotedValue(QStringView value) {
    if (value.size() <= kQuotedValueLength) return value.toString();
    // 120 - 80 - 1 for the ellipsis leaves 39, so a shortened value has exactly 120 characters
    // again.
    const qsizetype keptEnd = kQuotedValueLength - kKeptStart - 1;
    return value.first(kKeptStart).toString() + kEllipsis + value.last(keptEnd).toString();
}

QString openFailureText(const QString& target, const QString& reason) {
    QString text = u'"' + quotedValue(target) + QStringLiteral("\" kann nicht geöffnet werden.");
    if (!reason.isEmpty()) text += u'\n' + reason;
    return text;
}

}  // namespace platform
