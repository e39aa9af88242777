/*
 * Checks the poll export: evaluationLines turns records into rows under a header, quoting the
 * question and joining its lines, and evaluationFile ends the last row with a line break too.
 */
#include "classroom/poll_evaluation.h"

#include <gtest/gtest.h>

namespace {

TEST(PollEvaluation, OneLinePerPollWithCountsAndTheShareOfRightVotes) {
    // 20 of 24 votes are right, 83.3, shown as 83 %. The share stays empty without a right answer
    // and also without votes, where there is nothing to divide by.
    const std::vector<classroom::PollRecord> records = {
        {QStringLiteral("Wer schrieb \"Faust\"?\r\nZweite Zeile"), {3, 20, 1, 0}, 1},
        {QStringLiteral("Noch offen"), {1, 1, 0, 0}, std::nullopt},
        {QStringLiteral("Keiner"), {0, 0, 0, 0}, 2},
        {QStringLiteral("Ein Drittel"), {1, 2, 0, 0}, 0},
    };
    EXPECT_EQ(classroom::evaluationLines(records),
              (QStringList{
                  QStringLiteral("Frage;A;B;C;D;Anteil richtig"),
                  QStringLiteral("\"Wer schrieb \"\"Faust\"\"? Zweite Zeile\";3;20;1;0;83 %"),
                  QStringLiteral("\"Noch offen\";1;1;0;0;"),
                  QStringLiteral("\"Keiner\";0;0;0;0;"),
                  QStringLiteral("\"Ein Drittel\";1;2;0;0;33 %"),
              }));
    EXPECT_TRUE(classroom::evaluationFile(records).endsWith("33 %\r\n"));
}

}  // namespace
