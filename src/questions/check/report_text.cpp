/*
 * Turns findings and the ladder's supply into the German text that a teacher reads. The functions
 * keep no state and only read what they are given; findingLine builds on findingPlace, and
 * supplyLines on amountText.
 */
#include "questions/check/report_text.h"

#include <QLocale>
#include <algorithm>

namespace questions::check {

QString findingPlace(const Finding& finding) {
    if (finding.line == 0) return QStringLiteral("Datei");
    QString place = QStringLiteral("Zeile %1").arg(finding.line);
    if (finding.section != 0) place += QStringLiteral(" (Frage %1)").arg(finding.section);
    return place;
}

QString findingLine(const Finding& finding) {
    return findingPlace(finding) + QStringLiteral(": ") + severityWord(finding.severity) +
           QStringLiteral(": ") + finding.text;
}

QString amountText(std::int32_t amount) {
    return QLocale(QLocale::German).toString(amount);
}

QString countsText(const Findings& findings) {
    const auto errors = std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.severity == Severity::error;
    });
    // Whatever is not an error counts as a warning, so a further severity would end up in this
    // number.
    const auto warnings = findings.size() - errors;
    return QStringLiteral("%1 Fehler, %2 %3")
        .arg(errors)
        .arg(warnings)
        .arg(warnings == 1 ? QStringLiteral("Warnung") : QStringLiteral("Warnungen"));
}

QStringList supplyLines(const CheckReport& report) {
    // An empty ladder means that no count was read; without this return the text would claim zero
    // playable questions.
    if (report.ladder.isEmpty()) return {};
    QStringList levels;
    for (const LevelSupply& level : report.ladder) {
        levels << QStringLiteral("%1 €: %2").arg(amountText(level.amount)).arg(level.questions);
    }
    const QString supply = QStringLiteral(
                               "Spielbare Fragen: %1. Je Stufe, nach dem Betrag, um den "
                               "gespielt wird: %2.")
                               .arg(report.playableQuestions)
                               .arg(levels.join(QStringLiteral(" · ")));
    // Zero needs a sentence of its own, as the one below promises at least one game. It is reached
    // as soon as the questions cannot fill all fifteen levels once.
    if (report.fullGames == 0) {
        return {supply, QStringLiteral("Die Fragen reichen für kein volles Spiel (fünfzehn Fragen, "
                                       "eine je Stufe).")};
    }
    const QString games = report.fullGames == 1
                              ? QStringLiteral("ein volles Spiel")
                              : QStringLiteral("%1 volle Spiele").arg(report.fullGames);
    return {supply,
            QStringLiteral("Die Fragen reichen für höchstens %1: ohne N für jede Spielerin und "
                           "jeden Spieler neu, mit N für alle zusammen.")
                .arg(games)};
}

}  // namespace questions::check
