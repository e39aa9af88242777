/*
 * Maps the key of a line in a question file to a QuestionKey. An exact classification by
 * classifyWrittenKey takes precedence; only keys it ignores go through the looser search for known
 * words.
 */
#include "questions/key_classification.h"

#include <string_view>

#include "platform/text_codec.h"

namespace {

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

}  // namespace

QuestionKey ClassifyKey(QByteArrayView keyBytes) {
    const std::string_view keyPart(keyBytes.data(), static_cast<std::size_t>(keyBytes.size()));
    QuestionKey key = classifyWrittenKey(keyBytes);
    if (key != QuestionKey::Ignored) return key;
    // The tests are not exclusive: a later match overwrites an earlier one, so their order
    // matters. "FZ1Antwort_2" ends as Answer2, and "Antwort_12" counts as Answer1 because it
    // contains "Antwort_1". "Min" and "Max" count only at the start of the key.
    if (contains(keyPart, "FZ1")) key = QuestionKey::FZ1;
    if (contains(keyPart, "FZ2")) key = QuestionKey::FZ2;
    if (contains(keyPart, "FZ3")) key = QuestionKey::FZ3;
    if (keyPart.starts_with("Min")) key = QuestionKey::Min;
    if (keyPart.starts_with("Max")) key = QuestionKey::Max;
    if (contains(keyPart, "Antwort_1")) key = QuestionKey::Answer1;
    if (contains(keyPart, "Antwort_2")) key = QuestionKey::Answer2;
    if (contains(keyPart, "Antwort_3")) key = QuestionKey::Answer3;
    if (contains(keyPart, "Antwort_4")) key = QuestionKey::Answer4;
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
            // Zero means the key belongs to no answer.
            return 0;
    }
}
