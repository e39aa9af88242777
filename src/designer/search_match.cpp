#include "designer/search_match.h"

#include "designer/upper_case_german.h"

namespace designer {

namespace {

bool textContains(QStringView text, QStringView upperTerm) {
    return UpperCaseGerman(text).contains(upperTerm);
}

}  // namespace

bool questionContains(const Frage& question, QStringView upperTerm) {
    if (upperTerm.isEmpty()) return false;
    for (const QString* line : {&question.FZ1, &question.FZ2, &question.FZ3}) {
        if (textContains(*line, upperTerm)) return true;
    }
    for (const QString& answer : question.Antwort) {
        if (textContains(answer, upperTerm)) return true;
    }
    return false;
}

}  // namespace designer
