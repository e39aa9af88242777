#pragma once

#include <QByteArrayView>
#include <QStringView>

// What a key line of a question section sets.
enum class QuestionKey { Ignored, FZ1, FZ2, FZ3, Min, Max, Answer1, Answer2, Answer3, Answer4 };

// Classifies a key part. Later tests override earlier ones, and only Min and Max must
// begin the key, so "FZ1Antwort_2=" sets answer 2 and " Min=" is ignored.
QuestionKey ClassifyKey(QByteArrayView keyPart);
QuestionKey ClassifyKey(QStringView keyPart);

// 1..4 for the answer keys, 0 for the others.
int answerNumberOf(QuestionKey key);
