#pragma once

#include <QByteArrayView>
#include <QList>
#include <cstdint>

#include "platform/text_encoding.h"
#include "questions/check/finding.h"

namespace questions::check {

// How many questions the game can draw at one level of the ladder.
struct LevelSupply {
    int level = 0;            // 1 to 15, the question's number within a game
    std::int32_t amount = 0;  // the amount it is played at: 0 for the first question
    int questions = 0;
};

struct CheckReport {
    platform::TextEncoding encoding = platform::TextEncoding::windows1252;
    Findings findings;              // by line, those of the whole file first and the ladder's last
    bool gameReportsError = false;  // the game's load stops with a message
    QList<LevelSupply> ladder;      // the fifteen levels; empty when no question was read
    int fullGames = 0;              // games through all fifteen levels that the questions allow
    int playableQuestions = 0;      // enabled questions within "Fragen=" that some level reaches
};

// Reads a question file's bytes by the game's own rules and says what a teacher should fix:
// what stops the load, what loads but plays wrong, and how far the questions reach.
CheckReport checkQuestionFile(QByteArrayView bytes);
// The report of a file the game refuses before reading it (question_file_bytes.h): the
// refusal, an error of the whole file.
CheckReport refusedFileReport(const QString& refusal);

}  // namespace questions::check
