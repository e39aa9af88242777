#pragma once

#include <QString>

#include "platform/line_reader.h"
#include "questions/question_data.h"
#include "questions/question_load_view.h"

// The main reader: fills the store at the positions the file's sections name, sets topic,
// author and questionCount, and shows its progress and failures on view. A value that is
// no integer throws platform::ConversionError; a "Fragen" value outside 0..10000 throws
// platform::Error and nothing is stored. What was stored before an error stays.
void readQuestions(QuestionData& data, platform::LineReader& reader, QuestionLoadView& view);

// Reads the whole file first, so it is closed whatever the load meets; a file that cannot
// be opened is reported on view and changes nothing. A file larger than the format allows
// throws platform::Error as soon as that is clear (question_file_bytes.h), and nothing is
// stored.
void readQuestionFile(QuestionData& data, const QString& fileName, QuestionLoadView& view);

// The refusal of a "Fragen" value the store cannot hold.
QString questionCountErrorText(std::int32_t count);
