/*
 * Capitalises by a fixed rule, one UTF-16 unit for one, so a text keeps its length whatever it
 * holds.
 */
#include "designer/upper_case_german.h"

namespace designer {

char16_t upperCaseGerman(char16_t unit) {
    if (unit >= u'a' && unit <= u'z') return char16_t(unit - u'a' + u'A');
    switch (unit) {
        case u'ä':
            return u'Ä';
        case u'ö':
            return u'Ö';
        case u'ü':
            return u'Ü';
        default:
            return unit;
    }
}

QString UpperCaseGerman(QStringView text) {
    // The buffer starts without defined content; the loop fills it completely because it writes
    // one unit per unit read.
    QString result(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (const QChar character : text) *out++ = upperCaseGerman(character.unicode());
    return result;
}

}  // namespace designer
