#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "questions/question_data.h"

namespace designer {

// What a printed sheet of the file is for: a paper test without marks, or the teacher's copy
// with the right answers marked and a key at the end.
enum class SheetKind { Questionnaire, AnswerKey };

// Amounts in whole euros; a question is printed when its prize range meets this one.
struct SheetPrizeRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
};

struct SheetOptions {
    SheetKind kind = SheetKind::Questionnaire;
    std::optional<SheetPrizeRange> range;
    // The title and author as the designer's fields show them, saved or not.
    QString title;
    QString author;
};

struct SheetAnswer {
    QChar letter;
    QStringList lines;
    bool right = false;
};

// One question as it stands on paper: numbered on the sheet from 1, with the letters in the
// order the designer shows them (A, B above; C, D below).
struct SheetQuestion {
    int number = 0;
    std::int32_t position = 0;  // the entry of the file it comes from
    std::int32_t min = 0;
    std::int32_t max = 0;
    QStringList lines;
    std::array<SheetAnswer, 4> answers;
};

// One line of the key: the sheet's question number and its right letters ("–" for none).
struct SheetKeyEntry {
    int number = 0;
    QString letters;
};

struct PrintedSheet {
    SheetKind kind = SheetKind::Questionnaire;
    QString title;
    QString author;
    QString heading;    // "Fragebogen" or "Lösungsblatt"
    QString rangeText;  // empty when every question is printed
    std::vector<SheetQuestion> questions;
    std::vector<SheetKeyEntry> key;  // only on the answer key

    bool showsSolutions() const { return kind == SheetKind::AnswerKey; }
};

// The questions of the file (entries 1 to the question count) that carry text and, with a
// range, can be drawn at some amount of it.
PrintedSheet buildPrintedSheet(const QuestionData& questions, const SheetOptions& options);

QString sheetHeading(SheetKind kind);
// "100 € – 16.000 €", as a range line and the prize line of a question show amounts.
QString prizeRangeText(std::int32_t min, std::int32_t max);

}  // namespace designer
