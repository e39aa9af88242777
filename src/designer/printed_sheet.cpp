/*
 * Turns the question file into a sheet ready for printing, with texts, order and numbers settled.
 * buildPrintedSheet walks the entries in file order, skips blank ones and those outside the wanted
 * prize range, and converts the rest with sheetQuestion. For an answer key it then derives one key
 * entry from each finished question, so the key uses the sheet's numbers and letters and not those
 * of the file.
 */
#include "designer/printed_sheet.h"

#include <algorithm>

#include "designer/filled_entries.h"
#include "program/amount_format.h"

namespace designer {

namespace {

// The designer's letters: answer 1 stands at "A", answer 3 at "B", answer 2 at "C" and
// answer 4 at "D".
constexpr std::array<int, 4> kAnswerAtLetter = {1, 3, 2, 4};
// Paired by index with kAnswerAtLetter, so both arrays must keep the same length and order.
constexpr std::array<char16_t, 4> kLetters = {u'A', u'B', u'C', u'D'};

QStringList nonEmptyLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        // Trimming serves the test alone; a line that stays keeps its spaces.
        if (!line.trimmed().isEmpty()) kept << line;
    }
    return kept;
}

// An answer without its marker, one entry per line.
QStringList answerLines(const QString& answer) {
    return nonEmptyLines(answer.mid(1).split(QStringLiteral("\r\n")));
}

bool meetsRange(const Frage& question, const std::optional<SheetPrizeRange>& range) {
    if (!range) return true;
    // Two ranges meet when each starts no later than the other ends: 100 to 1000 meets 500 to
    // 2000, as 100 <= 2000 and 500 <= 1000. A question whose Min lies above its Max meets no
    // range, yet is printed when none is given.
    return question.Min <= question.Max && question.Min <= range->max && range->min <= question.Max;
}

SheetQuestion sheetQuestion(const Frage& entry, std::int32_t position, int number) {
    SheetQuestion question;
    question.number = number;
    question.position = position;
    question.min = entry.Min;
    question.max = entry.Max;
    question.lines = nonEmptyLines({entry.FZ1, entry.FZ2, entry.FZ3});
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const QString& answer = entry.Antwort[kAnswerAtLetter[i]];
        // Index 1 is letter B and takes Antwort[3]; a leading "1" marks the answer as right.
        question.answers[i] = {QChar(kLetters[i]), answerLines(answer), answer.startsWith(u'1')};
    }
    return question;
}

SheetKeyEntry keyEntry(const SheetQuestion& question) {
    QStringList letters;
    // Several right answers are listed in letter order, such as "A, C".
    for (const SheetAnswer& answer : question.answers) {
        if (answer.right) letters << QString(answer.letter);
    }
    return {question.number,
            letters.isEmpty() ? QStringLiteral("–") : letters.join(QStringLiteral(", "))};
}

}  // namespace

QString sheetHeading(SheetKind kind) {
    return kind == SheetKind::AnswerKey ? QStringLiteral("Lösungsblatt")
                                        : QStringLiteral("Fragebogen");
}

QString prizeRangeText(std::int32_t min, std::int32_t max) {
    return FormatAmount(min) + QStringLiteral(" € – ") + FormatAmount(max) + QStringLiteral(" €");
}

PrintedSheet buildPrintedSheet(const QuestionData& questions, const SheetOptions& options) {
    PrintedSheet sheet;
    sheet.kind = options.kind;
    sheet.title = options.title.trimmed();
    sheet.author = options.author.trimmed();
    sheet.heading = sheetHeading(options.kind);
    if (options.range) {
        sheet.rangeText =
            QStringLiteral("Fragen für ") + prizeRangeText(options.range->min, options.range->max);
    }
    const std::int32_t count = std::clamp(questions.questionCount, 0, QuestionTable::kSize);
    for (std::int32_t position = 1; position <= count; ++position) {
        const Frage& entry = questions.questionStore.at(position);
        if (IsBlankQuestion(entry) || !meetsRange(entry, options.range)) continue;
        // Numbered by what is already on the sheet, so skipped entries leave no gap: with entry 2
        // blank, entries 1 and 3 become numbers 1 and 2 and keep their positions 1 and 3.
        sheet.questions.push_back(
            sheetQuestion(entry, position, static_cast<int>(sheet.questions.size()) + 1));
    }
    if (sheet.showsSolutions()) {
        for (const SheetQuestion& question : sheet.questions)
            sheet.key.push_back(keyEntry(question));
    }
    return sheet;
}

}  // namespace designer
