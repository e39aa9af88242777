#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// A value from outside (a number that is none, a file name) as a message quotes it: up to
// kQuotedValueLength characters as it stands; a longer one keeps its start and its end,
// where a file name has its name, around an ellipsis. A message box takes seconds to lay
// out a megabyte of digits that nobody could read anyway.
inline constexpr qsizetype kQuotedValueLength = 120;
QString quotedValue(QStringView value);

// What the user reads when a file or address could not be opened; the reason, when known,
// on a line of its own.
QString openFailureText(const QString& target, const QString& reason = {});

}  // namespace platform
