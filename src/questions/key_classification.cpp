#include "questions/key_classification.h"

#include "platform/text_codec.h"

QByteArrayView keyPartOf(QByteArrayView line) {
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArrayView() : line.first(equals + 1);
}

QuestionKey ClassifyKey(QByteArrayView keyPart) {
    QuestionKey key = QuestionKey::Ignored;
    if (keyPart.contains("FZ1")) key = QuestionKey::FZ1;
    if (keyPart.contains("FZ2")) key = QuestionKey::FZ2;
    if (keyPart.contains("FZ3")) key = QuestionKey::FZ3;
    if (keyPart.startsWith("Min")) key = QuestionKey::Min;
    if (keyPart.startsWith("Max")) key = QuestionKey::Max;
    if (keyPart.contains("Antwort_1")) key = QuestionKey::Answer1;
    if (keyPart.contains("Antwort_2")) key = QuestionKey::Answer2;
    if (keyPart.contains("Antwort_3")) key = QuestionKey::Answer3;
    if (keyPart.contains("Antwort_4")) key = QuestionKey::Answer4;
    return key;
}

QuestionKey ClassifyKey(QStringView keyPart) {
    return ClassifyKey(platform::encodeWindows1252(keyPart));
}

int answerNumberOf(QuestionKey key) {
    switch (key) {
        case QuestionKey::Answer1:
            return 1;
        case QuestionKey::Answer2:
            return 2;
        case QuestionKey::Answer3:
            return 3;
        case QuestionKey::Answer4:
            return 4;
        default:
            return 0;
    }
}
