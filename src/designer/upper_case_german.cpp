#include "designer/upper_case_german.h"

namespace designer {

namespace {

QChar upperCaseGerman(QChar character) {
    const char16_t code = character.unicode();
    if (code >= u'a' && code <= u'z') return QChar(char16_t(code - u'a' + u'A'));
    switch (code) {
        case u'ä':
            return QChar(u'Ä');
        case u'ö':
            return QChar(u'Ö');
        case u'ü':
            return QChar(u'Ü');
        default:
            return character;
    }
}

}  // namespace

QString UpperCaseGerman(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) result.append(upperCaseGerman(character));
    return result;
}

}  // namespace designer
