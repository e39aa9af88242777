/*
 * Chooses what the tool does from the first word of its command line. Help and version are
 * answered directly; other words are looked up in a table whose rows hold a function pointer. The
 * same table feeds the help text, so a row added there is both callable and listed.
 */
#include "subcommands.h"

#include <array>

#include "check_command.h"
#include "convert_command.h"
#include "print_command.h"

namespace {

// A new subcommand is one more row here.
constexpr std::array kSubcommands = {
    Subcommand{"check", "check DATEI|ORDNER...",
               "prüft Fragendateien (in einem Ordner alle *.txt) und nennt jeden Fund mit "
               "Zeile; Exit-Code 0 ohne Fehler, 1 mit Fehlern, 2 wenn eine Datei nicht lesbar ist",
               runCheckCommand},
    Subcommand{"convert", "convert EIN AUS [--from FORMAT] [--to FORMAT]",
               "wandelt Fragen zwischen Fragendatei (.txt), GIFT (.gift), XML (.xml) und "
               "Aiken (aiken) um",
               runConvertCommand},
    Subcommand{"print", "print DATEI AUSGABE.pdf [--loesungen] [--min BETRAG --max BETRAG]",
               "schreibt den Fragebogen (mit --loesungen das Lösungsblatt) einer Fragendatei "
               "als PDF, auf Wunsch nur die Fragen einer Gewinnspanne in Euro",
               runPrintCommand},
};

constexpr int kUsageError = 2;

void printHelp(QTextStream& out) {
    out << QStringLiteral(
        "Aufruf: kwislaro-tool BEFEHL [ARGUMENTE]\n\n"
        "Werkzeug zu Kwislaro für Fragendateien, ohne Fenster.\n\nBefehle:\n");
    for (const Subcommand& command : kSubcommands) {
        // The usage texts are plain ASCII, but the summaries contain umlauts and must be decoded
        // as UTF-8.
        out << QStringLiteral("  kwislaro-tool ") << QLatin1String(command.usage) << '\n'
            << QStringLiteral("      ") << QString::fromUtf8(command.summary) << '\n';
    }
    out << QStringLiteral(
        "\n  kwislaro-tool --help      zeigt diese Hilfe\n"
        "  kwislaro-tool --version   zeigt die Version\n\n"
        "Beispiel: kwislaro-tool check Fragen/\n");
}

}  // namespace

std::span<const Subcommand> subcommands() {
    // The span points into a constant with static lifetime, so callers may keep it.
    return kSubcommands;
}

int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // Gives an empty string when there are no arguments, which leads to the message about a
    // missing command below.
    const QString first = arguments.value(0);
    if (first == u"--help" || first == u"-h" || first == u"hilfe") {
        printHelp(out);
        return 0;
    }
    if (first == u"--version") {
        // The macro must expand to a string literal, as QStringLiteral accepts nothing else.
        out << QStringLiteral("kwislaro-tool %1\n").arg(QStringLiteral(KWISLARO_VERSION));
        return 0;
    }
    for (const Subcommand& command : kSubcommands) {
        // The command gets the arguments without its own name, and its exit code is passed on
        // unchanged.
        if (first == QLatin1String(command.name)) return command.run(arguments.mid(1), out, err);
    }
    if (first.isEmpty()) {
        err << QStringLiteral("kwislaro-tool: Es fehlt ein Befehl.\n");
    } else {
        err << QStringLiteral("kwislaro-tool: Unbekannter Befehl „%1“.\n").arg(first);
    }
    err << QStringLiteral("Eine Übersicht gibt „kwislaro-tool --help“.\n");
    return kUsageError;
}
