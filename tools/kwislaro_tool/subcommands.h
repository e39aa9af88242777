#pragma once

#include <QStringList>
#include <QTextStream>
#include <span>

// One word of "kwislaro-tool WORD ...": its run function gets the arguments after the word
// and returns the exit code.
struct Subcommand {
    const char* name;
    const char* usage;    // as in the help: "check DATEI..."
    const char* summary;  // one German line for the help
    int (*run)(const QStringList& arguments, QTextStream& out, QTextStream& err);
};

std::span<const Subcommand> subcommands();

// What "kwislaro-tool" does with its whole command line.
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err);
