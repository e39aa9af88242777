#include "questions/key_values.h"

#include <QVarLengthArray>

#include "platform/errors.h"
#include "platform/integer_conversion.h"
#include "platform/text_codec.h"
#include "questions/key_classification.h"
#include "questions/question_text.h"

namespace {

constexpr std::int32_t kMissingMax = 0;

}  // namespace

QByteArrayView valueAfterEquals(QByteArrayView line, qsizetype limit) {
    const qsizetype start = line.indexOf('=') + 1;
    const QByteArrayView rest = line.sliced(start);
    return rest.first(std::min(rest.size(), limit));
}

std::int32_t readInteger(QByteArrayView text) {
    // Digits, signs and "$" are ASCII, so widening each byte converts exactly as decoding;
    // only the error text needs the real decoding.
    QVarLengthArray<char16_t, 128> units(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        units[i] = static_cast<unsigned char>(text[i]);
    }
    if (const auto value = platform::tryToInteger(QStringView(units.data(), units.size()))) {
        return *value;
    }
    throw platform::ConversionError(
        platform::conversionErrorText(platform::decodeWindows1252(text)));
}

QString questionLineValue(QByteArrayView line) {
    const QByteArrayView value = trimmedBytes(valueAfterEquals(line, kQuestionLineValueLength));
    return platform::decodeWindows1252(value.first(std::min(value.size(), kQuestionLineLength)));
}

std::int32_t amountValue(QByteArrayView line, std::int32_t fallback) {
    if (!line.contains('0')) return fallback;
    return readInteger(trimmedBytes(valueAfterEquals(line, kAmountValueLength)));
}

QString answerValue(QByteArrayView line, qsizetype limit) {
    return platform::decodeWindows1252(trimmedBytes(valueAfterEquals(line, limit)));
}

void storeKeyLine(Frage& question, QByteArrayView line, qsizetype answerLimit) {
    const QuestionKey key = ClassifyKey(keyPartOf(line));
    switch (key) {
        case QuestionKey::Ignored:
            return;
        case QuestionKey::FZ1:
            question.FZ1 = questionLineValue(line);
            return;
        case QuestionKey::FZ2:
            question.FZ2 = questionLineValue(line);
            return;
        case QuestionKey::FZ3:
            question.FZ3 = questionLineValue(line);
            return;
        case QuestionKey::Min:
            question.Min = amountValue(line, kDisabledMin);
            return;
        case QuestionKey::Max:
            question.Max = amountValue(line, kMissingMax);
            return;
        default:
            question.Antwort[answerNumberOf(key)] = answerValue(line, answerLimit);
            return;
    }
}
