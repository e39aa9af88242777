#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "questions/exchange/exchange_question.h"

namespace exchange {

// A text file of another program: UTF-8, with or without a byte-order mark. A file that is
// no valid UTF-8 was saved in the old Windows code page; it is read as such, with a warning.
QString decodeTextFile(const QByteArray& bytes, QuestionCollector& collector);

// The lines, whichever of CR LF, LF or CR ends them.
QStringList splitLines(const QString& text);

// The lines written as UTF-8, each ended by CR LF, as editors on every system show them.
QByteArray encodeTextFile(const QStringList& lines);

}  // namespace exchange
