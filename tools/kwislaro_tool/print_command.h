#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>

// kwislaro-tool print FILE OUT.pdf [--loesungen] [--min N --max N]: the designer's printed
// sheet of a question file as a PDF, without a window. Amounts in whole euros.
int runPrintCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The application a command line of the tool runs in: print paints, and gets a GUI
// application on the offscreen platform (no display needed); every other command a core one.
std::unique_ptr<QCoreApplication> toolApplication(int& argc, char** argv);
