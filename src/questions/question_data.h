#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "platform/text_encoding.h"
#include "questions/question.h"
#include "questions/question_table.h"

// The question data of the whole run: the store shared by game and designer, the tables of
// the same record type and the values that describe the loaded file.
struct QuestionData {
    static constexpr int kCutBufferSlots = 51;  // slots 0..50; slot 0 stays blank

    QuestionData();
    QuestionData(const QuestionData&) = delete;
    QuestionData& operator=(const QuestionData&) = delete;

    // Every position back to the blank question, as before the designer opens a file.
    void resetStoreToBlank();

    QuestionTable questionStore;
    QuestionTable candidateList;
    Frage workQuestion;
    Frage blankQuestion;
    std::array<Frage, kCutBufferSlots> cutBuffer;
    std::int32_t cutPosition = 1;
    std::int32_t questionCount = 0;
    std::int32_t remainingCount = 0;
    QString topic;
    QString author;
    QString questionFileName;
    // The encoding the file was read in, and so the one it is saved in; a new file's is
    // Windows-1252.
    platform::TextEncoding questionFileEncoding = platform::TextEncoding::windows1252;
};

// The questions left to ask right after loading: positions 1 to questionCount that are not
// used and not disabled.
std::int32_t countRemainingQuestions(const QuestionData& data);
