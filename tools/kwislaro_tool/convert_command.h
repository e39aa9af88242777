#pragma once

#include <QStringList>
#include <QTextStream>

// "kwislaro-tool convert IN OUT [--from FORMAT] [--to FORMAT]": arguments are those after
// the word "convert". Returns the process's exit code.
int runConvertCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
