#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <cstring>

// What a key line of a question section sets.
enum class QuestionKey { Ignored, FZ1, FZ2, FZ3, Min, Max, Answer1, Answer2, Answer3, Answer4 };

// Classifies a key part. Later tests override earlier ones, and only Min and Max must
// begin the key, so "FZ1Antwort_2=" sets answer 2 and " Min=" is ignored.
QuestionKey ClassifyKey(QByteArrayView keyPart);
// The keys as the writer spells them, which every rule classifies the obvious way: the
// reader's usual lines take no search. Ignored for any other key part.
inline QuestionKey classifyWrittenKey(QByteArrayView keyPart) {
    const char* key = keyPart.data();
    if (keyPart.size() == 4 && key[3] == '=') {
        if (key[0] == 'F' && key[1] == 'Z' && key[2] >= '1' && key[2] <= '3') {
            return static_cast<QuestionKey>(static_cast<int>(QuestionKey::FZ1) + key[2] - '1');
        }
        if (key[0] == 'M' &&
            ((key[1] == 'i' && key[2] == 'n') || (key[1] == 'a' && key[2] == 'x'))) {
            return key[1] == 'i' ? QuestionKey::Min : QuestionKey::Max;
        }
    } else if (keyPart.size() == 10 && key[9] == '=' && key[8] >= '1' && key[8] <= '4' &&
               std::memcmp(key, "Antwort_", 8) == 0) {
        return static_cast<QuestionKey>(static_cast<int>(QuestionKey::Answer1) + key[8] - '1');
    }
    return QuestionKey::Ignored;
}
QuestionKey ClassifyKey(QStringView keyPart);

// 1..4 for the answer keys, 0 for the others.
int answerNumberOf(QuestionKey key);
