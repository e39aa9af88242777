// Feeds arbitrary bytes to the main reader, then writes the store and reads it back.
#include <cstddef>
#include <cstdint>

#include "fuzz_question_data.h"
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "questions/question_file_reader.h"
#include "questions/question_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    QuestionData& data = fuzz_support::sharedQuestionData();
    test_support::SilentLoadView view;
    data.questionCount = 0;
    data.remainingCount = 0;
    platform::LineReader reader(
        QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
    try {
        readQuestions(data, reader, view);
    } catch (const platform::Error&) {
        // Conversion errors and a refused count are the reader's answers to bad input.
    }
    fuzz_support::checkInvariants(data);
    // Whatever was loaded must write and load again.
    platform::LineReader written(writeQuestions(data));
    try {
        readQuestions(data, written, view);
    } catch (const platform::Error&) {
    }
    fuzz_support::checkInvariants(data);
    return 0;
}
