#pragma once

#include <QString>
#include <QStringView>

namespace designer {

// Capitals for "a" to "z" and for "ä", "ö", "ü"; every other character stays as it is, "ß"
// and the other accented letters included.
QString UpperCaseGerman(QStringView text);

}  // namespace designer
