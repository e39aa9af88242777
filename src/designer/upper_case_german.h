#pragma once

#include <QString>
#include <QStringView>

namespace designer {

// Capitals for "a" to "z" and for "ä", "ö", "ü"; every other character stays as it is, "ß"
// and the other accented letters included.
QString UpperCaseGerman(QStringView text);
// The same rule for one UTF-16 unit, for comparing without a capitalised copy.
char16_t upperCaseGerman(char16_t unit);

}  // namespace designer
