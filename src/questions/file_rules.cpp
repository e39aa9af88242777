/*
 * Finds the header, section numbers and key parts in the raw bytes of question file lines. Text is
 * decoded only to word the error when an integer cannot be read. Section numbers go through
 * readInteger too, so they fail with the same ConversionError.
 */
#include "questions/file_rules.h"

#include <QVarLengthArray>
#include <algorithm>
#include <string_view>

#include "platform/errors.h"
#include "platform/integer_conversion.h"
#include "questions/question_text.h"

namespace {

constexpr qsizetype kNearStartPositions = 5;

}  // namespace

bool beginsNearStart(QByteArrayView line, QByteArrayView word) {
    // For "[Thema]" the first 4 + 7 = 11 bytes are searched, so a match begins at index 0 to 4.
    const qsizetype searched = std::min(line.size(), kNearStartPositions - 1 + word.size());
    const std::string_view start(line.data(), static_cast<std::size_t>(searched));
    return start.find(std::string_view(word.data(), static_cast<std::size_t>(word.size()))) !=
           std::string_view::npos;
}

std::int32_t readInteger(QByteArrayView text, platform::TextEncoding encoding) {
    // Only the error text needs the real decoding.
    if (const auto value = platform::tryBytesToInteger(text)) return *value;
    throw platform::ConversionError(
        platform::conversionErrorText(platform::decodeText(text, encoding)));
}

std::int32_t sectionNumberOf(QByteArrayView line, platform::TextEncoding encoding) {
    const qsizetype open = line.indexOf('[');
    const qsizetype close = line.indexOf(']');
    QVarLengthArray<char, 64> rest;
    // A missing bracket has index -1 and matches nothing. Only the first of each is dropped, so
    // "[1]2" reads as 12.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (i != open && i != close) rest.append(line[i]);
    }
    return readInteger(trimmedBytes(QByteArrayView(rest.data(), rest.size())), encoding);
}

std::optional<QByteArrayView> keyPartOf(QByteArrayView line) {
    // Keys are short: a plain scan beats a library search call on every line.
    const auto equalsAt = std::find(line.begin(), line.end(), '=');
    if (equalsAt == line.end()) return std::nullopt;
    // The "=" is included, so the part's size is also where the value starts.
    return line.first(equalsAt - line.begin() + 1);
}
