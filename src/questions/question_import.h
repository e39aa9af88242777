#pragma once

#include <QString>

#include "platform/line_reader.h"
#include "questions/question_data.h"

struct ImportResult {
    bool opened = false;
    // The file held more sections than fit behind questionCount; the rest was left out.
    bool stoppedAtLimit = false;
};

// Appends the sections of a file in the writer's layout behind position questionCount, in
// file order and whatever their numbers. No message of its own; a Min or Max that is no
// integer throws platform::ConversionError, leaving questionCount as it was.
ImportResult ImportQuestions(QuestionData& data, platform::LineReader& reader);
ImportResult ImportQuestions(QuestionData& data, const QString& fileName);
