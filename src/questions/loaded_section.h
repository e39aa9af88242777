#pragma once

#include <QByteArrayView>
#include <array>

#include "questions/key_classification.h"
#include "questions/question.h"

// A section as the reader found it: for each text a line set, the bytes it decodes from
// (cut and trimmed already), and the numbers. Texts are FZ1, FZ2, FZ3, answers 1 to 4.
struct LoadedSection {
    static constexpr int kTexts = 7;
    static constexpr int kFirstAnswer = 3;  // texts[3] is answer 1

    std::array<QByteArrayView, kTexts> texts;
    unsigned textsSet = 0;  // bit i: a line set texts[i]; the others take the blank's
    QuestionStatus status;
};

// The text a key sets, as an index into LoadedSection::texts; -1 for the other keys.
constexpr int loadedTextIndex(QuestionKey key) {
    const int value = static_cast<int>(key);
    if (key >= QuestionKey::FZ1 && key <= QuestionKey::FZ3) return value - 1;
    if (key >= QuestionKey::Answer1)
        return value - static_cast<int>(QuestionKey::Answer1) + LoadedSection::kFirstAnswer;
    return -1;
}
