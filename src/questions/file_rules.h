#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/text_encoding.h"
#include "questions/question.h"

// The question file's line rules, one definition each: the reader loads by them and the
// checker (check/) reports by them, adding line numbers, so the two cannot drift apart.
// Lines are trimmed where the rule says so; every rule works on the raw bytes of either
// encoding, since all the characters they look for are ASCII.

// "[Thema]" counts as the header when it begins at one of the line's first five characters;
// so does "Thema", "Autor" on a header line.
bool beginsNearStart(QByteArrayView line, QByteArrayView word);
// The line that the search for the header stops at.
inline bool holdsHeaderMark(QByteArrayView line) {
    return line.contains("[Thema]");
}
// The trimmed header line that ends the header and gives the number of questions.
inline bool isCountLine(QByteArrayView trimmedLine) {
    return trimmedLine.startsWith("Fragen");
}
// A trimmed line that opens a section; a section search stops there.
inline bool opensSection(QByteArrayView trimmedLine) {
    return trimmedLine.startsWith('[');
}
// The line a section search ended at is taken as a section line when it holds a "["
// anywhere; without one the file ended before another section.
inline bool namesSection(QByteArrayView line) {
    return line.contains('[');
}
// The number of a section line: the line without its first "[" and first "]", trimmed, as an
// integer. Throws platform::ConversionError with the text when it is none.
std::int32_t sectionNumberOf(QByteArrayView line, platform::TextEncoding encoding);
// After the section of this number the load ends: the number reaches the file's count.
inline bool endsTheLoad(std::int32_t number, std::int32_t questionCount) {
    return number >= questionCount;
}

// Reads trimmed text as an integer of the file format; throws platform::ConversionError
// with the text.
std::int32_t readInteger(QByteArrayView text,
                         platform::TextEncoding encoding = platform::TextEncoding::windows1252);

// The key part of a line up to and with its first "=", or nothing when it has none.
std::optional<QByteArrayView> keyPartOf(QByteArrayView line);
// A Min or Max line without any "0" keeps the amount the reader falls back to (Min 1000000,
// Max 0), whatever it holds.
inline bool amountLineKeepsFallback(QByteArrayView line) {
    return !line.contains('0');
}
// A question whose Min is this amount is switched off: marked used on loading, never asked.
inline bool isSwitchedOff(std::int32_t min) {
    return min == kDisabledMin;
}

// An answer begins with its marker: "0" wrong, "1" right.
inline bool isAnswerMarker(char16_t first) {
    return first == u'0' || first == u'1';
}
inline bool hasAnswerMarker(QStringView answer) {
    return !answer.isEmpty() && isAnswerMarker(answer.front().unicode());
}
// The same on an answer's trimmed bytes, whose first byte is its first character.
inline bool hasAnswerMarker(QByteArrayView answerBytes) {
    return !answerBytes.isEmpty() && isAnswerMarker(static_cast<char16_t>(answerBytes.front()));
}
inline bool isRightAnswer(QStringView answer) {
    return answer.startsWith(u'1');
}
