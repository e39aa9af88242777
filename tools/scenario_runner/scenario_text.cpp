/*
 * Converts between values and the notation of scenario lines: texts and bytes become quoted,
 * escaped strings that tokenize can read back, and words become numbers or colours. No function
 * keeps any state, and the two that parse throw on bad input.
 */
#include "scenario_text.h"

#include <stdexcept>

namespace scenario_text {

QString normalizeLineBreaks(QString text) {
    // The pairs go first; replacing single CRs first would turn each CR LF into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString quoted(const QString& text) {
    QString shown = text;
    // Backslashes are doubled before the other escapes add their own, otherwise a line feed would
    // end up as \\n.
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    shown.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString showBytes(const QByteArray& bytes) {
    QString shown;
    for (const char c : bytes) {
        // Plain char may be signed; without the cast, byte 0xE4 could be negative instead of 228
        // and would print wrongly as \xHH.
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r')
            shown += QStringLiteral("\\r");
        else if (b == '\n')
            shown += QStringLiteral("\\n");
        else if (b == '\t')
            shown += QStringLiteral("\\t");
        else if (b == '"' || b == '\\')
            shown += QStringLiteral("\\") + QLatin1Char(c);
        else if (b < 32 || b >= 127)
            shown += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
        else
            shown += QLatin1Char(c);
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

int toNumber(const Token& token) {
    bool ok = false;
    // The whole word must be a decimal number, so 12pt is refused.
    const int value = token.text.toInt(&ok);
    if (!ok) throw std::runtime_error("not a number: " + token.text.toStdString());
    return value;
}

platform::Rgb parseColor(const QString& text) {
    bool ok = false;
    // Drops the first character unseen; the next line checks that it was #. For example, #FF8000
    // gives 0xFF8000.
    const unsigned value = text.mid(1).toUInt(&ok, 16);
    if (!text.startsWith(QLatin1Char('#')) || !ok) throw std::runtime_error("bad colour");
    return value;
}

}  // namespace scenario_text
