/*
 * Puts the cut buffer and a few of the designer's controls into their starting state, reading only
 * the blank record from the question data.
 */
#include "designer/new_game_reset.h"

#include <QStringList>

#include "forms/help_memo.h"

namespace designer {

namespace {

const QString kThreeLinesWarning =
    QStringList{QStringLiteral("Achtung!!!"), QStringLiteral("Bei Frage und den Antworten"),
                QStringLiteral("maximal 3 Zeilen eingeben!")}
        .join(QStringLiteral("\r\n"));

}  // namespace

void resetForNewGame(QuestionData& questions, const forms::Form2Controls& window) {
    questions.cutBuffer.fill(questions.blankQuestion);
    questions.cutPosition = 1;
    // The range spans the whole store and not just the file, since a step past the last question
    // can grow the file.
    window.UpDownFragen.spinMax = QuestionTable::kSize;
    forms::placeHelpMemo(window.HilfeMemoEdit);
    window.Hinweis_3_Zeilen.caption = kThreeLinesWarning;
}

}  // namespace designer
