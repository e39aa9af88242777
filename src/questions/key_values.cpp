#include "questions/key_values.h"

#include <QVarLengthArray>
#include <algorithm>

#include "platform/errors.h"
#include "platform/integer_conversion.h"
#include "platform/text_codec.h"
#include "questions/key_classification.h"
#include "questions/question_text.h"

namespace {

constexpr std::int32_t kMissingMax = 0;

}  // namespace

QByteArrayView valueAfterEquals(QByteArrayView line, qsizetype limit) {
    const QByteArrayView rest = line.sliced(line.indexOf('=') + 1);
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

namespace {

QByteArrayView firstCharacters(QByteArrayView text, qsizetype limit) {
    return text.first(std::min(text.size(), limit));
}

// The value rules on what follows the "=" of a line.
QString questionLineFrom(QByteArrayView value) {
    const QByteArrayView trimmed = trimmedBytes(firstCharacters(value, kQuestionLineValueLength));
    return platform::decodeWindows1252(firstCharacters(trimmed, kQuestionLineLength));
}

std::int32_t amountFrom(QByteArrayView line, QByteArrayView value, std::int32_t fallback) {
    if (!line.contains('0')) return fallback;
    return readInteger(trimmedBytes(firstCharacters(value, kAmountValueLength)));
}

QString answerFrom(QByteArrayView value, qsizetype limit) {
    return platform::decodeWindows1252(trimmedBytes(firstCharacters(value, limit)));
}

}  // namespace

QuestionKey storeKeyLine(Frage& question, QByteArrayView line, AnswerRule answers) {
    // Keys are short: a plain scan beats a library search call on every line.
    const auto equalsAt = std::find(line.begin(), line.end(), '=');
    if (equalsAt == line.end()) return QuestionKey::Ignored;  // no key part, no key
    const qsizetype equals = equalsAt - line.begin();
    const QuestionKey key = ClassifyKey(line.first(equals + 1));
    const QByteArrayView value = line.sliced(equals + 1);
    switch (key) {
        case QuestionKey::Ignored:
            break;
        case QuestionKey::FZ1:
            question.FZ1 = questionLineFrom(value);
            break;
        case QuestionKey::FZ2:
            question.FZ2 = questionLineFrom(value);
            break;
        case QuestionKey::FZ3:
            question.FZ3 = questionLineFrom(value);
            break;
        case QuestionKey::Min:
            question.Min = amountFrom(line, value, kDisabledMin);
            break;
        case QuestionKey::Max:
            question.Max = amountFrom(line, value, kMissingMax);
            break;
        default:
            question.Antwort[answerNumberOf(key)] =
                answers.tabsToLineBreaks ? TabsToLineBreaks(answerFrom(value, answers.limit))
                                         : answerFrom(value, answers.limit);
            break;
    }
    return key;
}
