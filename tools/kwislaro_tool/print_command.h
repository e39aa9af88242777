#pragma once

#include <QStringList>
#include <QTextStream>

// kwislaro-tool print FILE OUT.pdf [--loesungen] [--min N --max N]: the designer's printed
// sheet of a question file as a PDF, without a window. Amounts in whole euros.
int runPrintCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
