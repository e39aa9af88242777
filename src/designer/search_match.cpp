/*
 * Looks for an already capitalised term in one question, going through its three lines and then
 * its answers, and stops at the first hit. The comparison walks both texts by UTF-16 unit;
 * questionContains turns away an empty term before the walk begins, since the walk reads the
 * term's first unit at once.
 */
#include "designer/search_match.h"

#include "designer/upper_case_german.h"

namespace designer {

namespace {

// Each unit is capitalised as it is compared: no capitalised copy of any text is made.
bool textContains(QStringView text, QStringView upperTerm) {
    const char16_t* units = text.utf16();
    const char16_t* term = upperTerm.utf16();
    const qsizetype termSize = upperTerm.size();
    // Negative when the term is longer than the text, so the loop does not run and the result is
    // false.
    const qsizetype lastStart = text.size() - termSize;
    for (qsizetype start = 0; start <= lastStart; ++start) {
        if (upperCaseGerman(units[start]) != term[0]) continue;
        qsizetype k = 1;
        while (k < termSize && upperCaseGerman(units[start + k]) == term[k]) ++k;
        if (k == termSize) return true;
    }
    return false;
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
