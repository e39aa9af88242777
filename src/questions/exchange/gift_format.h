#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "questions/exchange/question_set.h"

namespace exchange {

// Whether the text begins with a word in brackets, which GIFT reads as the text's format
// ("[html]", "[markdown]", "[moodle]", "[plain]").
bool startsWithFormatName(QStringView text);

// GIFT, the learning platform's text format for questions written by hand.
ImportedQuestions readGift(const QByteArray& bytes);
// Every question in "[html]" text, the prize range in a comment before it.
ExportedQuestions writeGift(const QuestionSet& set);

// A GIFT text without its escapes of "\ ~ = # { } :"; "\n" reads as a line break.
QString giftUnescaped(QStringView text);

// GIFT's escape of one of "\ ~ = # { } :", nothing for every other character.
inline std::optional<QByteArrayView> giftEscapeFor(char16_t c) {
    switch (c) {
        case u'\\':
            return "\\\\";
        case u'~':
            return "\\~";
        case u'=':
            return "\\=";
        case u'#':
            return "\\#";
        case u'{':
            return "\\{";
        case u'}':
            return "\\}";
        case u':':
            return "\\:";
        default:
            return std::nullopt;
    }
}

}  // namespace exchange
