/*
 * Turns the key lines of a section into values, by one set of cutting and trimming rules for two
 * targets. One storeKeyLine decodes straight into a Frage; the other leaves views of the line's
 * bytes in a LoadedSection, to be decoded later. Those views own nothing, so the buffer behind the
 * line must outlive the section. Answers pass through assignAnswerText on either path, which is
 * where TABs are expanded.
 */
#include "questions/key_values.h"

#include <algorithm>

#include "platform/text_encoding.h"
#include "questions/key_classification.h"
#include "questions/question_text.h"

namespace {

constexpr std::int32_t kMissingMax = 0;

}  // namespace

QByteArrayView valueAfterEquals(QByteArrayView line, qsizetype limit) {
    // Without an "=" indexOf gives -1, so the slice starts at 0 and takes the whole line.
    const QByteArrayView rest = line.sliced(line.indexOf('=') + 1);
    return rest.first(std::min(rest.size(), limit));
}

namespace {

using platform::TextEncoding;

// Trimming works on the bytes in both encodings: a UTF-8 sequence holds no byte below 0x80.
using platform::firstCharacters;

// The value rules on what follows the "=" of a line.
QByteArrayView questionLineBytes(QByteArrayView value, TextEncoding encoding) {
    // The order matters: leading blanks count towards the first limit but not towards the second.
    // Nothing is trimmed after the second cut, so a blank it ends on stays.
    const QByteArrayView trimmed =
        trimmedBytes(firstCharacters(value, kQuestionLineValueLength, encoding));
    return firstCharacters(trimmed, kQuestionLineLength, encoding);
}

std::int32_t amountFrom(QByteArrayView line, QByteArrayView value, std::int32_t fallback,
                        TextEncoding encoding) {
    // The test looks at the whole line, not just the value: "Min=5" gives the fallback, "Min=500"
    // gives 500. A line that does hold a "0" but no integer makes readInteger throw.
    if (amountLineKeepsFallback(line)) return fallback;
    return readInteger(trimmedBytes(firstCharacters(value, kAmountValueLength, encoding)),
                       encoding);
}

QByteArrayView answerBytes(QByteArrayView value, AnswerRule rule, TextEncoding encoding) {
    return trimmedBytes(firstCharacters(value, rule.limit, encoding));
}

// Each TAB becomes CR LF, written from the back within the room reserved for it.
void expandTabs(QString& text, qsizetype tabs) {
    // Needs tabs to be the exact number of TABs in text. The gap between to and from is the number
    // of TABs still ahead, so no unread unit is overwritten. For "a", TAB, "b" the size grows from
    // 3 to 4: "b" moves to 3, LF goes to 2, CR to 1, and "a" stays at 0.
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

// What a section line sets: its key and, for a text key, the bytes its text decodes from
// (cut and trimmed as the rules say); for Min and Max the amount.
struct KeyLineValue {
    QuestionKey key = QuestionKey::Ignored;
    QByteArrayView text;
    std::int32_t amount = 0;
};

KeyLineValue readKeyLine(QByteArrayView line, AnswerRule answers, TextEncoding encoding) {
    const auto keyPart = keyPartOf(line);
    if (!keyPart) return {};  // no key part, no key
    KeyLineValue result;
    result.key = ClassifyKey(*keyPart);
    const QByteArrayView value = line.sliced(keyPart->size());
    switch (result.key) {
        case QuestionKey::Ignored:
            break;
        case QuestionKey::FZ1:
        case QuestionKey::FZ2:
        case QuestionKey::FZ3:
            result.text = questionLineBytes(value, encoding);
            break;
        case QuestionKey::Min:
            result.amount = amountFrom(line, value, kDisabledMin, encoding);
            break;
        case QuestionKey::Max:
            result.amount = amountFrom(line, value, kMissingMax, encoding);
            break;
        default:
            result.text = answerBytes(value, answers, encoding);
            break;
    }
    return result;
}

QString* textFieldOf(Frage& question, QuestionKey key) {
    switch (key) {
        case QuestionKey::FZ1:
            return &question.FZ1;
        case QuestionKey::FZ2:
            return &question.FZ2;
        case QuestionKey::FZ3:
            return &question.FZ3;
        case QuestionKey::Ignored:
        case QuestionKey::Min:
        case QuestionKey::Max:
            return nullptr;
        default:
            return &question.Antwort[answerNumberOf(key)];
    }
}

}  // namespace

void assignAnswerText(QString& answer, QByteArrayView bytes, AnswerRule rule,
                      TextEncoding encoding) {
    // A TAB is one byte in both encodings.
    const qsizetype tabs = rule.tabsToLineBreaks ? std::count(bytes.begin(), bytes.end(), '\t') : 0;
    if (tabs > 0) {
        // A shared string would have its old text copied by reserve, only to be overwritten, so it
        // is dropped first. The room suffices for the expanded text: a byte decodes to at most one
        // UTF-16 unit, and each TAB adds one more.
        if (!answer.isDetached()) answer = QString();
        answer.reserve(bytes.size() + tabs);
    }
    platform::assignText(answer, bytes, encoding);
    if (tabs > 0) expandTabs(answer, tabs);
}

QuestionKey storeKeyLine(Frage& question, QByteArrayView line, AnswerRule answers,
                         TextEncoding encoding) {
    // The line is read completely before question is touched, so an amount that throws leaves
    // question as it was.
    const KeyLineValue value = readKeyLine(line, answers, encoding);
    if (value.key == QuestionKey::Min) {
        question.Min = value.amount;
    } else if (value.key == QuestionKey::Max) {
        question.Max = value.amount;
    } else if (QString* field = textFieldOf(question, value.key)) {
        if (answerNumberOf(value.key) > 0) {
            assignAnswerText(*field, value.text, answers, encoding);
        } else {
            platform::assignText(*field, value.text, encoding);
        }
    }
    return value.key;
}

QuestionKey storeKeyLine(LoadedSection& section, QByteArrayView line, TextEncoding encoding) {
    // The reader's hot path: one pass per line, the text left as bytes.
    const auto keyPart = keyPartOf(line);
    if (!keyPart) return QuestionKey::Ignored;
    QuestionKey key = classifyWrittenKey(*keyPart);
    // Ignored from the quick test only means "not in the written spelling". "FZ1Antwort_2=" comes
    // back as Ignored there and still needs ClassifyKey to become answer 2.
    if (key == QuestionKey::Ignored) key = ClassifyKey(*keyPart);
    const QByteArrayView value = line.sliced(keyPart->size());
    if (const int text = loadedTextIndex(key); text >= 0) {
        section.texts[text] = text < LoadedSection::kFirstAnswer
                                  ? questionLineBytes(value, encoding)
                                  : answerBytes(value, kMainReaderAnswers, encoding);
        // Set for an empty value too, so "FZ2=" gives an empty text and not the blank's.
        // "Antwort_3=" has index 5 and sets bit 5; a repeated key replaces the earlier view.
        section.textsSet |= 1U << text;
    } else if (key == QuestionKey::Min) {
        section.status.Min = amountFrom(line, value, kDisabledMin, encoding);
    } else if (key == QuestionKey::Max) {
        section.status.Max = amountFrom(line, value, kMissingMax, encoding);
    }
    return key;
}
