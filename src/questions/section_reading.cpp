#include "questions/section_reading.h"

#include "questions/key_values.h"

namespace {

constexpr qsizetype kNearStartPositions = 5;

}  // namespace

bool beginsNearStart(QByteArrayView line, QByteArrayView word) {
    const qsizetype searched = std::min(line.size(), kNearStartPositions - 1 + word.size());
    return line.first(searched).indexOf(word) >= 0;
}

QByteArrayView findHeaderLine(platform::LineReader& reader) {
    QByteArrayView line;
    do {
        line = reader.readRawLine();
    } while (!line.contains("[Thema]") && !reader.atEnd());
    return line;
}

void readSectionKeyLines(platform::LineReader& reader, Frage& question, qsizetype answerLimit) {
    for (int i = 0; i < kSectionKeyLines; ++i) {
        storeKeyLine(question, reader.readRawLine(), answerLimit);
    }
}
