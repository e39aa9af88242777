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

// The value rules on what follows the "=" of a line; each decodes straight into its field.
void assignQuestionLine(QString& line, QByteArrayView value) {
    const QByteArrayView trimmed = trimmedBytes(firstCharacters(value, kQuestionLineValueLength));
    platform::assignWindows1252(line, firstCharacters(trimmed, kQuestionLineLength));
}

std::int32_t amountFrom(QByteArrayView line, QByteArrayView value, std::int32_t fallback) {
    if (!line.contains('0')) return fallback;
    return readInteger(trimmedBytes(firstCharacters(value, kAmountValueLength)));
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

void assignAnswer(QString& answer, QByteArrayView value, AnswerRule rule) {
    const QByteArrayView bytes = trimmedBytes(firstCharacters(value, rule.limit));
    const qsizetype tabs = rule.tabsToLineBreaks ? std::count(bytes.begin(), bytes.end(), '\t') : 0;
    if (tabs > 0) {
        if (!answer.isDetached()) answer = QString();
        answer.reserve(bytes.size() + tabs);
    }
    platform::assignWindows1252(answer, bytes);
    if (tabs > 0) expandTabs(answer, tabs);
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
            assignQuestionLine(question.FZ1, value);
            break;
        case QuestionKey::FZ2:
            assignQuestionLine(question.FZ2, value);
            break;
        case QuestionKey::FZ3:
            assignQuestionLine(question.FZ3, value);
            break;
        case QuestionKey::Min:
            question.Min = amountFrom(line, value, kDisabledMin);
            break;
        case QuestionKey::Max:
            question.Max = amountFrom(line, value, kMissingMax);
            break;
        default:
            assignAnswer(question.Antwort[answerNumberOf(key)], value, answers);
            break;
    }
    return key;
}
