#include "questions/key_values.h"

#include <QVarLengthArray>
#include <algorithm>

#include "platform/errors.h"
#include "platform/integer_conversion.h"
#include "platform/text_encoding.h"
#include "questions/key_classification.h"
#include "questions/question_text.h"

namespace {

constexpr std::int32_t kMissingMax = 0;

}  // namespace

QByteArrayView valueAfterEquals(QByteArrayView line, qsizetype limit) {
    const QByteArrayView rest = line.sliced(line.indexOf('=') + 1);
    return rest.first(std::min(rest.size(), limit));
}

std::int32_t readInteger(QByteArrayView text, platform::TextEncoding encoding) {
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
        platform::conversionErrorText(platform::decodeText(text, encoding)));
}

namespace {

using platform::TextEncoding;

// Trimming works on the bytes in both encodings: a UTF-8 sequence holds no byte below 0x80.
using platform::firstCharacters;

// The value rules on what follows the "=" of a line; each decodes straight into its field.
void assignQuestionLine(QString& line, QByteArrayView value, TextEncoding encoding) {
    const QByteArrayView trimmed =
        trimmedBytes(firstCharacters(value, kQuestionLineValueLength, encoding));
    platform::assignText(line, firstCharacters(trimmed, kQuestionLineLength, encoding), encoding);
}

std::int32_t amountFrom(QByteArrayView line, QByteArrayView value, std::int32_t fallback,
                        TextEncoding encoding) {
    if (!line.contains('0')) return fallback;
    return readInteger(trimmedBytes(firstCharacters(value, kAmountValueLength, encoding)),
                       encoding);
}

// Each TAB becomes CR LF, written from the back within the room reserved for it.
void expandTabs(QString& text, qsizetype tabs) {
    qsizetype from = text.size();
    text.resize(from + tabs);
    char16_t* units = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype to = text.size(); from > 0;) {
        const char16_t unit = units[--from];
        if (unit == u'\t') {
            units[--to] = u'\n';
            units[--to] = u'\r';
        } else {
            units[--to] = unit;
        }
    }
}

void assignAnswer(QString& answer, QByteArrayView value, AnswerRule rule, TextEncoding encoding) {
    const QByteArrayView bytes = trimmedBytes(firstCharacters(value, rule.limit, encoding));
    // A TAB is one byte in both encodings.
    const qsizetype tabs = rule.tabsToLineBreaks ? std::count(bytes.begin(), bytes.end(), '\t') : 0;
    if (tabs > 0) {
        if (!answer.isDetached()) answer = QString();
        answer.reserve(bytes.size() + tabs);
    }
    platform::assignText(answer, bytes, encoding);
    if (tabs > 0) expandTabs(answer, tabs);
}

}  // namespace

QuestionKey storeKeyLine(Frage& question, QByteArrayView line, AnswerRule answers,
                         TextEncoding encoding) {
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
            assignQuestionLine(question.FZ1, value, encoding);
            break;
        case QuestionKey::FZ2:
            assignQuestionLine(question.FZ2, value, encoding);
            break;
        case QuestionKey::FZ3:
            assignQuestionLine(question.FZ3, value, encoding);
            break;
        case QuestionKey::Min:
            question.Min = amountFrom(line, value, kDisabledMin, encoding);
            break;
        case QuestionKey::Max:
            question.Max = amountFrom(line, value, kMissingMax, encoding);
            break;
        default:
            assignAnswer(question.Antwort[answerNumberOf(key)], value, answers, encoding);
            break;
    }
    return key;
}
