#pragma once

#include <QString>
#include <QStringList>

namespace designer {

// A multi-line field's text made of these lines, each followed by CR LF, as a field holds
// the lines added to it one by one.
QString fieldTextOf(const QStringList& lines);

// Line k (from 0) of the lines a field shows; a line it does not have is empty.
QString lineOrEmpty(const QStringList& lines, int k);

}  // namespace designer
