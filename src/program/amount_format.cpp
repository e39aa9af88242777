#include "program/amount_format.h"

QString FormatAmount(std::int32_t amount) {
    QString text = QString::number(amount);
    if (text.size() > 3) text.insert(text.size() - 3, u'.');
    // Counted on the text with its first point, so ten digits keep four in front.
    if (text.size() > 7) text.insert(text.size() - 7, u'.');
    return text;
}
