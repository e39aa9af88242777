#pragma once

#include <cstdlib>

#include "questions/exchange/question_set.h"

namespace fuzz_support {

// What every imported question must be: three lines that fit, four answers of which exactly
// the one marked "1" is right.
inline void checkImportedQuestions(const exchange::ImportedQuestions& imported) {
    if (questions::check::hasErrors(imported.findings) && !imported.set.questions.empty()) {
        std::abort();
    }
    for (const Frage& question : imported.set.questions) {
        for (const QString* line : {&question.FZ1, &question.FZ2, &question.FZ3}) {
            if (line->size() > kQuestionLineLength) std::abort();
        }
        int right = 0;
        for (const QString& answer : question.Antwort) {
            if (answer.isEmpty() || (answer[0] != u'0' && answer[0] != u'1')) std::abort();
            right += answer[0] == u'1' ? 1 : 0;
        }
        if (right != 1) std::abort();
    }
}

// Questions written by us and read back are the questions written.
inline void checkSameQuestions(const exchange::QuestionSet& written,
                               const exchange::QuestionSet& read) {
    if (written.questions != read.questions) std::abort();
}

}  // namespace fuzz_support
