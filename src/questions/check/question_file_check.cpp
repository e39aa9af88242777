#include "questions/check/question_file_check.h"

#include <algorithm>

#include "questions/check/checked_file.h"
#include "questions/check/ladder_supply.h"

namespace questions::check {

namespace {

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
    for (const LevelSupply& level : report.ladder) {
        if (level.questions > 0) continue;
        file.add(0, 0, Severity::error,
                 QStringLiteral("Für Frage %1 eines Spiels (um %2 €) gibt es keine Frage mit "
                                "Min ≤ %2 ≤ Max; dort endet jedes Spiel mit „Keine passenden "
                                "Fragen mehr.“")
                     .arg(level.level)
                     .arg(level.amount));
    }
}

}  // namespace

CheckReport checkQuestionFile(QByteArrayView bytes) {
    CheckedFile file = checkLoading(bytes);
    checkQuestions(file);
    CheckReport report;
    if (file.countRead) checkLadder(file, report);
    report.encoding = file.encoding;
    report.gameReportsError = file.gameReportsError;
    report.findings = std::move(file.findings);
    // Findings of the whole file (line 0) come first, the rest as the lines go.
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return report;
}

}  // namespace questions::check
