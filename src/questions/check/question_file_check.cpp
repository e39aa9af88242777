/*
 * Turns the bytes of a question file into a CheckReport. checkLoading and checkQuestions fill one
 * CheckedFile in turn, and its findings are then sorted by line. checkLadder works out from the
 * same CheckedFile which amounts the questions cover, before the findings move into the report. A
 * file refused beforehand gets a report with that single error instead.
 */
#include "questions/check/question_file_check.h"

#include <algorithm>

#include "questions/check/checked_file.h"
#include "questions/check/ladder_supply.h"
#include "questions/check/report_text.h"

namespace questions::check {

namespace {

// Counts only questions that can come up: a number above questionCount, a Min from kDisabledMin
// on, or a range that reaches no level leaves a question out of all three results.
void checkLadder(CheckedFile& file, CheckReport& report) {
    QList<std::pair<int, int>> reached;
    for (const auto& [number, section] : file.sections) {
        const Frage& question = section.question;
        if (number > file.questionCount || question.Min >= kDisabledMin) continue;
        if (const auto levels = reachedLevels(question.Min, question.Max)) reached << *levels;
    }
    report.playableQuestions = static_cast<int>(reached.size());
    report.ladder = levelSupply(reached);
    report.fullGames = mostFullGames(reached);
    // Neighbouring empty levels make one finding: the game stops at the first of them.
    for (qsizetype first = 0; first < report.ladder.size(); ++first) {
        if (report.ladder[first].questions > 0) continue;
        qsizetype last = first;
        while (last + 1 < report.ladder.size() && report.ladder[last + 1].questions == 0) ++last;
        const LevelSupply& from = report.ladder[first];
        const LevelSupply& to = report.ladder[last];
        const QString levels =
            first == last ? QStringLiteral("Frage %1 eines Spiels (um %2 €)")
                                .arg(from.level)
                                .arg(amountText(from.amount))
                          : QStringLiteral("die Fragen %1 bis %2 eines Spiels (um %3 bis %4 €)")
                                .arg(from.level)
                                .arg(to.level)
                                .arg(amountText(from.amount), amountText(to.amount));
        file.add(0, 0, Severity::error,
                 QStringLiteral("Für %1 gibt es keine Frage, deren Min und Max den Betrag "
                                "einschließen; dort endet jedes Spiel mit „Keine passenden Fragen "
                                "mehr.“")
                     .arg(levels));
        // Skips the run just reported. With empty levels at indexes 3 to 5, first becomes 5 and
        // the loop goes on at 6.
        first = last;
    }
}

}  // namespace

CheckReport refusedFileReport(const QString& refusal) {
    CheckReport report;
    report.findings.append(Finding{0, 0, Severity::error, refusal});
    report.gameReportsError = true;
    return report;
}

CheckReport checkQuestionFile(QByteArrayView bytes) {
    CheckedFile file = checkLoading(bytes);
    checkQuestions(file);
    // Findings of the whole file (line 0) first, the rest as the lines go; the ladder's,
    // which follow from all questions together, last.
    std::stable_sort(file.findings.begin(), file.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    CheckReport report;
    if (file.countRead) checkLadder(file, report);
    report.encoding = file.encoding;
    report.gameReportsError = file.gameReportsError;
    report.findings = std::move(file.findings);
    return report;
}

}  // namespace questions::check
