#pragma once

#include <QStringList>
#include <QTextStream>

// "kwislaro-tool check FILE...": every finding as "FILE:LINE: Fehler|Warnung: TEXT", then a
// summary. A folder names the "*.txt" files in it. Exit code 0 without errors, 1 with errors,
// 2 when a file cannot be read.
int runCheckCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
