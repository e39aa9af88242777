// kwislaro-tool: the question files' checker and converter, for a shell and for scripts.

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "subcommands.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode = runTool(application.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return exitCode;
}
