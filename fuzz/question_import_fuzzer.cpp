// Feeds arbitrary bytes to the import, once into an empty store and once near its end.
#include <cstddef>
#include <cstdint>

#include "fuzz_question_data.h"
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "questions/question_import.h"

namespace {

void importFrom(QuestionData& data, const QByteArray& content, std::int32_t questionCount) {
    data.questionCount = questionCount;
    data.remainingCount = 0;
    platform::LineReader reader(content);
    try {
        const ImportResult result = ImportQuestions(data, reader);
        if (!result.opened) std::abort();
        if (result.stoppedAtLimit && data.questionCount != 10000) std::abort();
    } catch (const platform::Error&) {
        // A Min or Max that is no integer.
    }
    fuzz_support::checkInvariants(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    QuestionData& data = fuzz_support::sharedQuestionData();
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    importFrom(data, content, 0);
    importFrom(data, content, 9998);
    return 0;
}
