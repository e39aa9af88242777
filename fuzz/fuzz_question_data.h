#pragma once

#include <cstdlib>

#include "questions/question_data.h"
#include "support/silent_load_view.h"

namespace fuzz_support {

// One store for all runs, as in the program, where loads follow each other.
inline QuestionData& sharedQuestionData() {
    static QuestionData* data = new QuestionData;
    return *data;
}

// What every load and import must leave, whatever the file held.
inline void checkInvariants(const QuestionData& data) {
    if (data.questionCount < 0 || data.questionCount > 10000) std::abort();
    if (data.remainingCount < 0 || data.remainingCount > data.questionCount) std::abort();
}

}  // namespace fuzz_support
