// kwislaro-tool: the question files' checker, converter and printer, for a shell and for
// scripts.

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "print_command.h"
#include "subcommands.h"

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> application = toolApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode = runTool(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return exitCode;
}
